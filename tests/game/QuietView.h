#pragma once

#include "game/TableView.h"


namespace kebda::test {

// A table nobody looks at: keeps the memo and counts what the rules asked of the screen.
class QuietView : public TableView {
public:
    KeptLines memo;
    int refreshes = 0;
    int repaints = 0;
    int flights = 0;
    int pictureLoads = 0;
    int saves = 0;

    LineSink& Memo() override { return memo; }
    void Refresh() override { ++refreshes; }
    void RepaintTable() override { ++repaints; }
    void FlyCard(int, int, int, int, int, const HandRow&) override { ++flights; }
    void LoadPicture() override { ++pictureLoads; }
    void SavePoint() override { ++saves; }
};

} // namespace kebda::test
