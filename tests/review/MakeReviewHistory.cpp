// Usage: make_review_history FOLDER
// Writes a deal history into FOLDER/Kebda.db with a few recorded deals, the newest with marked
// mistakes, so that the game started in FOLDER has deals to review (for looking at the review
// window, by eye and by ear).
#include "ChosenDeal.h"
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
    // Seat 1 choosing blind to its cards: a mistake and a blunder to show.
    kebda::HistoryRow marked = ChosenDeal(901, 1, [](int count, int n) { return (n * 5 + 1) % count; });
    marked.EndedAt = now;
    return history.Record(marked) ? 0 : 1;
}
