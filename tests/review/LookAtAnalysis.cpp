// Usage: look_at_analysis [ZOOM] [en]
// Not a test: opens the review window on a deal with a mistake, at zoom ZOOM, and once the
// analysis has come shows the first marked move, for looking at it (and taking its picture).
#include "ChosenDeal.h"
#include "PlayedDeal.h"

#include "app/Resources.h"
#include "language/Translation.h"
#include "review/AnalysisPanel.h"
#include "review/ReviewWindow.h"

#include <QApplication>
#include <QListWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const double zoom = argc > 1 ? std::atof(argv[1]) : 1.0;
    if (argc > 2 && std::strcmp(argv[2], "en") == 0)
        language::Apply(language::Language::English);
    review::ReviewWindow window({CardPicture, ResourcePicture}, PlayersOf);
    auto* panel = new review::AnalysisPanel(window, PlayersOf);
    QObject::connect(panel, &review::AnalysisPanel::Analysed, [&window] {
        QListWidget& moves = window.Moves();
        for (int line = 0; line < moves.count(); ++line) {
            if (moves.item(line)->text().contains(QStringLiteral(" — "))) {
                window.ShowPoint(line);
                return;
            }
        }
    });
    window.FollowZoom(zoom);
    window.ShowDeal(ChosenDeal(901, 1, [](int count, int n) { return (n * 5 + 1) % count; }));
    window.move(0, 0);
    window.show();
    return app.exec();
}
