#pragma once

#include "game/LineSink.h"
#include "game/TableView.h"

#include <functional>
#include <string>
#include <vector>

namespace kebda {

// A table nobody watches, for playing deals without a window: the screen calls do nothing,
// the memo is dropped unless asked to keep it, score-file writes are only counted and
// ended deals go to OnDealEnded.
class HeadlessView : public TableView {
public:
    explicit HeadlessView(bool keepMemo = false) : memo_(keepMemo) {}

    LineSink& Memo() override { return memo_; }
    void Refresh() override {}
    void RepaintTable() override {}
    void FlyCard(int, int, int, int, int, const HandRow&) override {}
    void LoadPicture() override {}
    void SavePoint() override { ++savePoints_; }
    void DealEnded(const DealFacts& deal) override
    {
        if (OnDealEnded)
            OnDealEnded(deal);
    }

    // Where ended deals go, e.g. a history; nowhere when empty.
    std::function<void(const DealFacts&)> OnDealEnded;

    // The memo since its last clear; always empty when it is not kept.
    const std::vector<std::string>& MemoLines() const { return memo_.lines; }
    int SavePoints() const { return savePoints_; }

private:
    struct Sink : KeptLines {
        explicit Sink(bool keep) : keep(keep) {}
        void Append(const std::string& line) override;
        bool Wanted() const override { return keep; }
        bool keep;
    };

    Sink memo_;
    int savePoints_ = 0;
};

} // namespace kebda
