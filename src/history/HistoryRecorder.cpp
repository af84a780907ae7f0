#include "history/HistoryRecorder.h"

#include <QCoreApplication>
#include <QDateTime>

namespace kebda {

HistoryRecorder::HistoryRecorder(QString path, Report report) : path_(std::move(path)), report_(std::move(report)) {}

HistoryRecorder::~HistoryRecorder() = default;

bool HistoryRecorder::Usable()
{
    if (!history_) {
        history_ = std::make_unique<DealHistory>();
        history_->Open(path_);
    }
    if (history_->IsOpen())
        return true;
    if (!reported_) {
        reported_ = true;
        report_(HistoryProblemText(history_->Problem(), path_, history_->Detail()));
    }
    return false;
}

void HistoryRecorder::Record(const DealFacts& deal, const std::string& level)
{
    if (!Usable())
        return;
    HistoryRow row;
    row.EndedAt = QDateTime::currentSecsSinceEpoch();
    row.Level = level;
    row.Deal = deal;
    if (!history_->Record(row))
        Usable();
}

DealHistory* HistoryRecorder::History()
{
    return Usable() ? history_.get() : nullptr;
}

QString HistoryProblemText(HistoryProblem problem, const QString& path, const QString& detail)
{
    QString reason;
    switch (problem) {
    case HistoryProblem::Locked:
        reason = QCoreApplication::translate("HistoryRecorder", "egy másik Kebda-ablak vagy program zárolja.");
        break;
    case HistoryProblem::ReadOnly:
        reason = QCoreApplication::translate("HistoryRecorder", "a fájl vagy a mappája csak olvasható.");
        break;
    case HistoryProblem::Corrupt:
        reason = QCoreApplication::translate("HistoryRecorder", "a fájl sérült, vagy nem a Kebda játéktörténete.");
        break;
    case HistoryProblem::NewerSchema:
        reason = QCoreApplication::translate("HistoryRecorder", "a Kebda egy újabb változata készítette.");
        break;
    case HistoryProblem::None:
    case HistoryProblem::Other:
        reason = detail;
        break;
    }
    return QCoreApplication::translate("HistoryRecorder",
                                       "A játéktörténet nem használható:\n%1\n%2\n\nA játék és a pontszámok mentése "
                                       "folytatódik, de a leosztások ebben a futásban nem kerülnek a játéktörténetbe.")
        .arg(path, reason);
}

} // namespace kebda
