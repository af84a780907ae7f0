#include "app/DealKeeping.h"

DealKeeping::DealKeeping(std::filesystem::path file, Failed failed) : file_(std::move(file)), failed_(std::move(failed))
{
}

void DealKeeping::Started(kebda::KeptDeal deal)
{
    deal_ = std::move(deal);
    Write();
}

void DealKeeping::Step(const kebda::KeptStep& step)
{
    if (!deal_)
        return;
    deal_->Steps.push_back(step);
    Write();
}

void DealKeeping::Ended()
{
    deal_.reset();
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

void DealKeeping::SetAside()
{
    std::error_code ignored;
    std::filesystem::path aside = file_;
    aside += ".set-aside";
    std::filesystem::rename(file_, aside, ignored);
    if (ignored)
        std::filesystem::remove(file_, ignored);
}

void DealKeeping::Write()
{
    const kebda::WriteOutcome written = kebda::WriteKeptDeal(file_, *deal_);
    if (!written.Ok)
        failed_(written);
}
