#pragma once

#include "game/TableView.h"

#include <vector>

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
    std::vector<DealFacts> ended;

    LineSink& Memo() override { return memo; }
    void Refresh() override { ++refreshes; }
    void RepaintTable() override { ++repaints; }
    void FlyCard(int, int, int, int, int, const HandRow&) override { ++flights; }
    void LoadPicture() override { ++pictureLoads; }
    void SavePoint() override { ++saves; }
    void DealEnded(const DealFacts& deal) override { ended.push_back(deal); }
};

} // namespace kebda::test
