// Usage: make_review_history FOLDER
// Writes a deal history into FOLDER/Kebda.db with a few recorded deals, so that the game
// started in FOLDER has deals to review (for looking at the review window by hand).
#include "PlayedDeal.h"

#include "history/DealHistory.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make_review_history FOLDER\n");
        return 2;
    }
    kebda::DealHistory history;
    if (!history.Open(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("Kebda.db"))))
        return 1;
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    int age = 3;
    for (const auto& [seed, starter, buy] : {std::tuple{11, 1, false}, {13, 2, true}, {14, 3, false}}) {
        kebda::HistoryRow row = PlayedDeal(std::uint64_t(seed), starter, buy);
        row.EndedAt = now - 600 * age--;
        if (!history.Record(row))
            return 1;
    }
    return 0;
}
