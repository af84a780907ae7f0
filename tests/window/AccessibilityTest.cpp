#include "KeyboardKeys.h"
#include "TablePosition.h"

#include "game/Auction.h"
#include "game/ScoreBoard.h"
#include "view/TableAccessibility.h"

#include <QAccessible>

#include <ostream>
#include <utility>
#include <vector>

using namespace table_position;
using namespace keyboard_keys;

// Names in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The window's children as a screen reader walks them, by role and then by name.
std::vector<QAccessibleInterface*> Children(TForm1& f, QAccessible::Role role)
{
    std::vector<QAccessibleInterface*> found;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&f);
    for (int k = 0; k < window->childCount(); ++k)
        if (window->child(k)->role() == role)
            found.push_back(window->child(k));
    return found;
}

QAccessibleInterface* Named(TForm1& f, const QString& name)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&f);
    for (int k = 0; k < window->childCount(); ++k)
        if (window->child(k)->text(QAccessible::Name) == name)
            return window->child(k);
    return nullptr;
}

QString NameOf(QAccessibleInterface* iface)
{
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("(none)");
}

} // namespace

using Accessibility = HumanToMoveFixture;

TEST_F(Accessibility, TheTableReadsInHungarian)
{
    TForm1& f = Dealt();
    SetHand(f, {1, 5, 8, 13, 15, 20, 0, 32});
    f.S.StartCard = 4;
    SetPile(f, 1, 4, 4);
    SetPile(f, 3, 12, 13);
    f.S.Piles[3].Count = 3;
    f.S.Scores = {104, 96, 100, 100};
    f.S.DealGains = {4, -4, 0, 0};
    kebda::ShowPoint(f.B, f.S.Scores, f.S.DealGains);
    kebda::HideOffers(f.B);
    Show(f);

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&f);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Kebda 1.1 - Kártyajáték"));

    std::vector<QString> hand;
    for (QAccessibleInterface* card : Children(f, QAccessible::ListItem))
        if (!card->state().invisible)
            hand.push_back(card->text(QAccessible::Name));
    const std::vector<QString> names{"Makk hetes", "Makk alsó",   "Makk ász",   "Piros alsó",
                                     "Piros király", "Tök tízes", "Zöld ász"};
    EXPECT_EQ(hand, names);

    std::vector<QString> piles;
    for (QAccessibleInterface* pile : Children(f, QAccessible::Graphic))
        piles.push_back(pile->text(QAccessible::Name));
    EXPECT_EQ(piles[0], QStringLiteral("Makk sor: M10, következik Makk alsó"));
    EXPECT_EQ(piles[1], QStringLiteral("2. sor: üres, nyitólap: bármelyik tízes"));
    EXPECT_EQ(piles[2], QStringLiteral("Piros sor: PA, következik Piros felső"));

    std::vector<QString> scores;
    for (QAccessibleInterface* label : Children(f, QAccessible::StaticText))
        scores.push_back(label->text(QAccessible::Name));
    EXPECT_EQ(scores, (std::vector<QString>{"Te: 104 pont (+4)", "Jobb oldali játékos: 96 pont (-4)",
                                           "Szemközti játékos: 100 pont", "Bal oldali játékos: 100 pont"}));

    const auto status = Children(f, QAccessible::StatusBar);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0]->text(QAccessible::Name), QStringLiteral("Te következel."));

    // Every control that shows has a name and says what it is for; the buttons name their keys.
    for (int k = 0; k < window->childCount(); ++k) {
        QAccessibleInterface* child = window->child(k);
        if (child->state().invisible)
            continue;
        EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << "child " << k << ", role " << child->role();
    }
    EXPECT_EQ(NameOf(QAccessible::queryAccessibleInterface(f.Start)), QStringLiteral("Új osztás"));
    EXPECT_EQ(NameOf(QAccessible::queryAccessibleInterface(f.PASS)), QStringLiteral("Passz"));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(f.PASS)->text(QAccessible::Description).endsWith("Billentyű: P."));

    // The selection is the focused card; a point on a card or a pile finds it.
    Press(f, "5");
    QAccessibleInterface* king = Named(f, QStringLiteral("Piros király"));
    ASSERT_NE(king, nullptr);
    EXPECT_TRUE(king->state().focused);
    EXPECT_TRUE(king->state().selected);
    EXPECT_FALSE(Named(f, QStringLiteral("Makk ász"))->state().focused);
    EXPECT_EQ(NameOf(window->childAt(f.mapToGlobal(QPoint(110 + 46 * 4 + 20, 380)).x(),
                                     f.mapToGlobal(QPoint(0, 380)).y())),
              QStringLiteral("Piros király"));
    EXPECT_EQ(NameOf(window->childAt(f.mapToGlobal(QPoint(150, 180)).x(), f.mapToGlobal(QPoint(150, 180)).y())),
              piles[0]);

    // At twice the size the same table points find the same things.
    f.resize(TForm1::ClientArea * 2);
    QCoreApplication::processEvents();
    ASSERT_EQ(f.Factor(), 2.0);
    for (const auto& [table, name] : {std::pair{QPoint(110 + 46 * 4 + 20, 380), QStringLiteral("Piros király")},
                                      std::pair{QPoint(150, 180), piles[0]}}) {
        const QPoint screen = f.mapToGlobal(f.WidgetPoint(table));
        EXPECT_EQ(NameOf(window->childAt(screen.x(), screen.y())), name);
    }
}

// Offscreen, Qt has no screen reader to talk to and drops every event; where one listens,
// Sync sends what changed. Here: the status is noticed as changed, and the table reads it.
TEST_F(Accessibility, TheStatusFollowsWhoMovesAndWhatTheComputerPlayed)
{
    TForm1& f = Dealt();
    Show(f);
    auto status = [&] {
        const auto bars = Children(f, QAccessible::StatusBar);
        return bars.size() == 1 ? bars[0]->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(status(), QStringLiteral("Te kezdesz: tedd le az első lapot. Eladhatod a kezdést %1 pontért (E).")
                            .arg(f.S.StartPrice[f.S.Buyer]));

    Press(f, "4 Enter");
    EXPECT_EQ(status(), QStringLiteral("A jobb oldali játékos következik."));
    f.GoTimerOn();  // the pause after the human's card
    const int cardsBefore = f.S.CardsLeft[2];
    f.GoTimerOn();  // seat 2 moves

    QString expected = QStringLiteral("A szemközti játékos következik.");
    if (f.S.CardsLeft[2] < cardsBefore) {
        const int played = f.S.PlayedCards[2][8 - f.S.CardsLeft[2]];
        expected += QStringLiteral(" Utoljára a jobb oldali játékos tette le: %1.").arg(view::CardName(played));
    } else {
        expected += QStringLiteral(" Utoljára a jobb oldali játékos passzolt.");
    }
    EXPECT_EQ(status(), expected);
    EXPECT_EQ(f.Accessibility->AnnouncedStatus(), expected);

    // A new deal forgets the last one's moves.
    f.NewGame();
    EXPECT_FALSE(status().contains(QStringLiteral("Utoljára")));
}

TEST_F(Accessibility, AnEmptyPileTellsWhichRankOpensIt)
{
    struct Case {
        const char* name;
        bool dealt;
        int startCard;
        int count;  // cards on pile 1, opened by the start card
        const char* pile1;
        const char* pile2;
    };
    const Case cases[] = {
        {"before the first deal", false, 0, 0, "1. sor: üres, bármelyik lap nyithatja",
         "2. sor: üres, bármelyik lap nyithatja"},
        {"before the deal's first card", true, kebda::NoStartCard, 0, "1. sor: üres, bármelyik lap nyithatja",
         "2. sor: üres, bármelyik lap nyithatja"},
        {"after a Tök ász", true, 24, 1, "Tök sor: TÁ, következik Tök hetes", "2. sor: üres, nyitólap: bármelyik ász"},
        {"a full pile", true, 24, 8, "Tök sor: TÁ, betelt", "2. sor: üres, nyitólap: bármelyik ász"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& f = c.dealt ? Dealt() : Open();
        if (c.count > 0) {
            SetPile(f, 1, c.startCard, c.startCard);
            f.S.Piles[1].Count = c.count;
        }
        f.S.StartCard = c.startCard;
        EXPECT_EQ(view::PileText(f, 1), QString::fromUtf8(c.pile1));
        EXPECT_EQ(view::PileText(f, 2), QString::fromUtf8(c.pile2));
    }
}
