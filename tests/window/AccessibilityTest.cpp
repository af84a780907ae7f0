#include "HumanMoves.h"
#include "KeyboardKeys.h"
#include "TablePosition.h"

#include "game/Auction.h"
#include "game/ComputerMove.h"
#include "game/ScoreBoard.h"
#include "language/Translation.h"
#include "view/KeyboardPlay.h"
#include "view/TableAccessibility.h"
#include "view/TableNarration.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <deque>
#include <ostream>
#include <tuple>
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

// The window's tree as a screen reader walks it, depth first.
void Walk(QAccessibleInterface* item, std::vector<QAccessibleInterface*>& found)
{
    for (int k = 0; k < item->childCount(); ++k) {
        found.push_back(item->child(k));
        Walk(item->child(k), found);
    }
}

std::vector<QAccessibleInterface*> Descendants(TForm1& f)
{
    std::vector<QAccessibleInterface*> found;
    Walk(QAccessible::queryAccessibleInterface(&f), found);
    return found;
}

// By role and then by name.
std::vector<QAccessibleInterface*> Children(TForm1& f, QAccessible::Role role)
{
    std::vector<QAccessibleInterface*> found;
    for (QAccessibleInterface* item : Descendants(f))
        if (item->role() == role)
            found.push_back(item);
    return found;
}

QAccessibleInterface* Named(TForm1& f, const QString& name)
{
    for (QAccessibleInterface* item : Descendants(f))
        if (item->text(QAccessible::Name) == name)
            return item;
    return nullptr;
}

QString NameOf(QAccessibleInterface* iface)
{
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("(none)");
}

// The texts in one language while it lives; the next test finds them Hungarian again.
class InLanguage {
public:
    explicit InLanguage(language::Language language) { language::Apply(language); }
    ~InLanguage() { language::Apply(language::Language::Hungarian); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

// What a screen reader is told, event by event, while a Listening lives.
struct Told {
    QAccessible::Event type;
    QAccessible::Role role;
    bool hasValue;  // the item can carry a changed value
    QString name;
};

std::vector<Told>& Heard()
{
    static std::vector<Told> heard;
    return heard;
}

void Hear(QAccessibleEvent* event)
{
    QAccessibleInterface* item = event->accessibleInterface();
    Heard().push_back({event->type(), item ? item->role() : QAccessible::NoRole, item && item->valueInterface(),
                       item ? item->text(QAccessible::Name) : QString()});
}

class Listening {
public:
    Listening() : before_(QAccessible::installUpdateHandler(Hear)) { Heard().clear(); }
    ~Listening() { QAccessible::installUpdateHandler(before_); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    QAccessible::UpdateHandler before_;
};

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
    EXPECT_EQ(piles[0], QStringLiteral("Makk sor: Makk tízes, következik Makk alsó"));
    EXPECT_EQ(piles[1], QStringLiteral("2. sor: üres, nyitólap: bármelyik tízes"));
    EXPECT_EQ(piles[2], QStringLiteral("Piros sor: Piros alsó, következik Piros felső"));

    // The scores, then how many cards each computer holds, which only the eye saw before.
    f.S.CardsLeft = {7, 8, 5, 1};
    std::vector<QString> texts;
    for (QAccessibleInterface* label : Children(f, QAccessible::StaticText))
        texts.push_back(label->text(QAccessible::Name));
    EXPECT_EQ(texts, (std::vector<QString>{"Te: 104 pont (+4)", "Jobb oldali játékos: 96 pont (\u22124)",
                                          "Szemközti játékos: 100 pont", "Bal oldali játékos: 100 pont",
                                          "Jobb oldali játékos: 8 lap", "Szemközti játékos: 5 lap",
                                          "Bal oldali játékos: 1 lap"}));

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
        {"after a Tök ász", true, 24, 1, "Tök sor: Tök ász, következik Tök hetes", "2. sor: üres, nyitólap: bármelyik ász"},
        {"a full pile", true, 24, 8, "Tök sor: Tök ász, betelt", "2. sor: üres, nyitólap: bármelyik ász"},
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

// Spoken, a pile's top card is its name: "PA" (the Under) and "PÁ" (the Ace) sound alike.
TEST_F(Accessibility, APileNamesItsCardsInWords)
{
    struct Case {
        language::Language language;
        const char* acornAce;     // pile 1: Makk ász, opened by itself
        const char* heartsUnder;  // pile 2: Piros alsó on a Piros tízes
    };
    const Case cases[] = {
        {language::Language::Hungarian, "Makk sor: Makk ász, következik Makk hetes",
         "Piros sor: Piros alsó, következik Piros felső"},
        {language::Language::English, "Acorns pile: Ace of Acorns, next: Seven of Acorns",
         "Hearts pile: Under of Hearts, next: Over of Hearts"},
    };
    TForm1& f = Dealt();
    f.S.StartCard = 8;
    SetPile(f, 1, 8, 8);
    SetPile(f, 2, 12, 13);
    for (const Case& c : cases) {
        const InLanguage shown(c.language);
        EXPECT_EQ(view::PileText(f, 1), QString::fromUtf8(c.acornAce));
        EXPECT_EQ(view::PileText(f, 2), QString::fromUtf8(c.heartsUnder));
    }
}

// A hint is a sentence with its own closing mark; the key follows it, and stands alone
// where there is no hint.
TEST_F(Accessibility, AButtonsDescriptionIsItsHintAndThenItsKey)
{
    struct Case {
        language::Language language;
        const char* hint;  // the buy button's, as the rules write it
        const char* description;
    };
    const Case cases[] = {
        {language::Language::Hungarian, " Megveszem a kezdést 12 pontért!", "Megveszem a kezdést 12 pontért! Billentyű: V."},
        {language::Language::Hungarian, "Megveszem?", "Megveszem? Billentyű: V."},
        {language::Language::Hungarian, "Megveszem...", "Megveszem. Billentyű: V."},
        {language::Language::Hungarian, "Megveszem…", "Megveszem. Billentyű: V."},
        {language::Language::Hungarian, "Megveszem.", "Megveszem. Billentyű: V."},
        {language::Language::Hungarian, "Megveszem", "Megveszem. Billentyű: V."},
        {language::Language::Hungarian, "", "Billentyű: V."},
        {language::Language::Hungarian, "  ", "Billentyű: V."},
        {language::Language::English, " Megveszem a kezdést 12 pontért!", "I'll buy the start for 12 points! Key: V."},
        {language::Language::English, "", "Key: V."},
    };
    TForm1& f = Dealt();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        const InLanguage shown(c.language);
        f.B.Offer[1].Hint = c.hint;
        Show(f);
        EXPECT_EQ(f.SL1->accessibleDescription(), QString::fromUtf8(c.description));
    }

    // The pass button while it sells the start, as the deal left it: its hint ends in "!" too.
    Show(f);
    ASSERT_TRUE(kebda::PassSells(f.S));
    EXPECT_EQ(f.PASS->accessibleDescription(),
              QStringLiteral("Eladom a kezdést %1 pontért! Billentyű: E.").arg(f.S.StartPrice[f.S.Buyer]));
}

// Qt's screen-reader bridge passes on a changed value only from an item that has a value,
// which the status has not: it warns instead, at every change. Offscreen no screen reader
// listens and Qt drops every event unseen, so this runs only where one can: on X11 with the
// AT-SPI bus up before the test starts, QT_QPA_PLATFORM=xcb and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
TEST_F(Accessibility, AWholeDealAnnouncesOnlyWhatAScreenReaderTakes)
{
    TForm1& f = Open(7);
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 1000))
        GTEST_SKIP() << "no screen reader listens on this platform";
    const Listening listening;
    f.NewGame();
    for (int ticks = 0; f.GoTimer.Enabled() && ticks < 400; ++ticks) {
        HumanMoves(f);
        f.Refresh();
        f.GoTimerOn();
    }
    ASSERT_TRUE(f.S.GameOver);

    std::vector<QString> refused;
    std::vector<QString> statuses;
    for (const Told& told : Heard()) {
        if (told.type == QAccessible::ValueChanged && !told.hasValue)
            refused.push_back(told.name);
        if (told.type == QAccessible::NameChanged && told.role == QAccessible::StatusBar)
            statuses.push_back(told.name);
    }
    EXPECT_TRUE(refused.empty()) << refused.size() << " value changes without a value, the first: "
                                 << refused.front().toStdString();
    // The status is still announced, to the deal's end.
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.back(), f.Accessibility->StatusText());
}

namespace {

// Seat 1 as a blind player plays: the hint's card with Enter, else a pass; P also declines
// to buy the start.
void PlayByEar(TForm1& f)
{
    for (int ticks = 0; f.GoTimer.Enabled() && ticks < 600; ++ticks) {
        if (f.S.Turn == 0) {
            Press(f, "P");
        } else if (f.S.Turn == 1) {
            const int left = f.S.CardsLeft[1];
            Press(f, "H Enter");
            if (f.S.Turn == 1 && f.S.CardsLeft[1] == left)
                Press(f, "P");
        }
        f.Refresh();
        f.GoTimerOn();
    }
}

} // namespace

// Everything a sighted player sees happen is said when it happens, in the language shown:
// the deal and its auction, each computer's card or pass, the turn coming round, the
// outcome of the auction and the result with everyone's points, each once.
TEST_F(Accessibility, AWholeDealIsToldAsItHappens)
{
    struct Case {
        language::Language language;
        std::uint64_t seed;  // a deal a computer starts, whose start seat 1 declines to buy
        const char* dealt;
        const char* declined;
        const char* computerMove;  // a pattern
        const char* yourMove;      // never said: the left-hand seat's move tells it
        const char* result;
        const char* cardsLeft;
    };
    const Case cases[] = {
        {language::Language::Hungarian, 3, "Új osztás.", "Nem vetted meg.",
         "^(Jobb|Szemben|Bal)( (Makk|Piros|Tök|Zöld) \\S+(, [1-4]\\. sor)?| passz)\\.$", "te jössz",
         "Vége, ", "Lapok: "},
        {language::Language::English, 3, "New deal.", "You did not buy it.",
         "^(Right|Across|Left)( \\S+ of (Acorns|Hearts|Bells|Leaves)(, pile [1-4])?| passes)\\.$", "your move",
         "Deal over, ", "Cards: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dealt);
        const InLanguage shown(c.language);
        TForm1& f = Open(c.seed);
        f.S.Starter = 1;  // the next deal's start goes to the seat after it
        Press(f, "F2");
        ASSERT_FALSE(f.S.Starter == 1) << "the case needs a computer to hold the start";
        PlayByEar(f);
        ASSERT_TRUE(f.S.GameOver);

        const std::deque<QString>& told = f.Accessibility->Announcements();
        ASSERT_FALSE(told.empty());
        EXPECT_TRUE(told.front().startsWith(QString::fromUtf8(c.dealt))) << told.front().toStdString();
        const QRegularExpression computerMove(QString::fromUtf8(c.computerMove));
        int computerMoves = 0;
        bool declined = false;
        bool yourMove = false;
        for (std::size_t k = 0; k < told.size(); ++k) {
            if (k > 0) {
                EXPECT_NE(told[k], told[k - 1]) << "said twice in a row";
            }
            for (const QString& sentence : told[k].split(QStringLiteral(". ")))
                computerMoves += computerMove.match(sentence.endsWith(u'.') ? sentence : sentence + u'.').hasMatch();
            declined = declined || told[k].startsWith(QString::fromUtf8(c.declined));
            yourMove = yourMove || told[k].contains(QString::fromUtf8(c.yourMove), Qt::CaseInsensitive);
        }
        EXPECT_GE(computerMoves, 3);
        EXPECT_TRUE(declined);
        EXPECT_FALSE(yourMove);

        // The result comes last: the winner with its gain as its score label shows it (no start
        // changed hands), then the cards each loser was left with, which are what it lost.
        const QString result = told.back();
        EXPECT_TRUE(result.startsWith(QString::fromUtf8(c.result))) << result.toStdString();
        QStringList left;
        for (int seat = 1; seat <= 4; ++seat) {
            if (f.S.CardsLeft[seat] == 0) {
                const QString first = result.left(result.indexOf(u'.'));
                EXPECT_TRUE(first.endsWith(view::Signed(f.S.DealGains[seat]))) << result.toStdString();
                EXPECT_TRUE(seat == 1 || first.contains(view::SeatWord(seat))) << result.toStdString();
            } else {
                EXPECT_EQ(f.S.DealGains[seat], -f.S.CardsLeft[seat]) << "the deal was not doubled";
                left << QStringLiteral("%1 %2").arg(view::SeatWord(seat).toLower()).arg(f.S.CardsLeft[seat]);
            }
        }
        const QString cards = QString::fromUtf8(c.cardsLeft) + left.join(QStringLiteral(", ")) + u'.';
        EXPECT_TRUE(result.endsWith(cards)) << result.toStdString() << " lacks " << cards.toStdString();
        form.reset();
    }
}

// What a key cannot do is said, and R, A and S ask again: no key does nothing in silence.
TEST_F(Accessibility, RefusedKeysSayWhyAndKeysAskAgain)
{
    struct Case {
        const char* keys;
        const char* said;  // the last announcement after the keys
    };
    const Case cases[] = {
        {"1 Shift+1", "A Zöld sor nem veszi el: Zöld alsó következik."},
        {"1 Shift+2", "A 2. sor nem veszi el: üres sort csak tízes nyithat."},
        {"1 Enter", "Makk hetes: egyik sor sem veszi el."},
        {"7", "A 7. hely üres."},
        {"P", "Nem passzolhatsz: van lerakható lapod."},
        {"1 Shift+1 R", "A Zöld sor nem veszi el: Zöld alsó következik."},
        // R repeats what happened on the table, not what a key read out.
        {"1 Shift+1 A S R", "A Zöld sor nem veszi el: Zöld alsó következik."},
        {"L", "Lapok: jobb 8, szemben 8, bal 8."},
        {"A", "Te: 100 pont. Jobb oldali játékos: 100 pont. Szemközti játékos: 100 pont. Bal oldali játékos: 100 pont."},
        {"S", "Zöld sor: Zöld tízes, következik Zöld alsó. 2. sor: üres, nyitólap: bármelyik tízes. "
              "3. sor: üres, nyitólap: bármelyik tízes. 4. sor: üres, nyitólap: bármelyik tízes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        TForm1& f = Dealt();
        SetPlayUnderWay(f);
        f.S.Hands[1][7] = 0;
        SetHand(f, f.S.Hands[1]);
        f.S.Scores = {100, 100, 100, 100};
        f.S.DealGains = {};
        f.B.Pass.Enabled = true;
        Show(f);
        Press(f, c.keys);
        ASSERT_FALSE(f.Accessibility->Announcements().empty());
        EXPECT_EQ(f.Accessibility->Announcements().back(), QString::fromUtf8(c.said));
    }
}

// Once a deal is dealt the keys play its cards: the focus is on the hand, Space plays the
// selected card as Enter does, and no key but F2 and F12 deals again, not even at the end.
TEST_F(Accessibility, TheKeysPlayTheHandAndNeverDealAgainByThemselves)
{
    TForm1& f = Open(3);
    int deals = 0;
    const auto seed = f.DealSeed;
    f.DealSeed = [&deals, seed] {
        ++deals;
        return seed();
    };
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    Press(f, "F2");
    ASSERT_EQ(deals, 1);
    EXPECT_EQ(QApplication::focusWidget(), &f.Keyboard->Hand());

    // Tab goes round the controls and comes back to the hand.
    bool reached = false;
    for (int k = 0; k < 12 && !reached; ++k) {
        Press(f, "Tab");
        reached = QApplication::focusWidget() == &f.Keyboard->Hand();
    }
    EXPECT_TRUE(reached);

    PlayByEar(f);
    ASSERT_TRUE(f.S.GameOver);
    Press(f, "Space Enter Return");
    EXPECT_EQ(deals, 1);
    EXPECT_TRUE(f.S.GameOver);
    Press(f, "F2");
    EXPECT_EQ(deals, 2);
}

// While a computer is to move, every key that would act for the human gives the one true
// reason, and the table stays as it was: the card that a pile takes is not said to fit none.
TEST_F(Accessibility, EveryKeyOutOfTurnSaysItIsNotThePlayersMove)
{
    for (const char* keys : {"Enter", "Space", "7 Enter", "Shift+1", "H", "P", "V", "E"}) {
        SCOPED_TRACE(keys);
        TForm1& f = Dealt();
        SetPlayUnderWay(f);
        f.S.Turn = 3;
        f.B.Pass.Visible = false;
        Show(f);
        const auto before = std::tuple(f.S.Hands, f.S.Piles, f.S.Turn);
        Press(f, keys);
        ASSERT_FALSE(f.Accessibility->Announcements().empty());
        EXPECT_EQ(f.Accessibility->Announcements().back(), QStringLiteral("Most nem te következel."));
        EXPECT_TRUE(std::tuple(f.S.Hands, f.S.Piles, f.S.Turn) == before);
    }
}

// A button clicked with the mouse keeps no keys: Space afterwards puts the selected card
// down, whichever button the focus fell to when the clicked one hid.
TEST_F(Accessibility, AfterAClickOnAnOfferOrStartSpacePutsTheCardDown)
{
    for (const bool offer : {true, false}) {
        SCOPED_TRACE(offer ? "an offer" : "the Start button");
        TForm1& f = Dealt();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        toolkit::PushButton* clicked = f.Start;
        for (int seat = 2; seat <= 4 && offer; ++seat)
            if (f.B.Offer[seat].Visible)
                clicked = f.OfferButton(seat);
        ASSERT_TRUE(!offer || clicked != f.Start) << "the case needs an offer on the table";
        QTest::mouseClick(clicked, Qt::LeftButton);
        f.B.TimerEnabled = true;

        bool played = false;
        for (int ticks = 0; ticks < 200 && !played && !f.S.GameOver; ++ticks) {
            if (f.S.Turn == 1 && kebda::SeatOneAdvice(f.S, f.B, f) != 0) {
                const int left = f.S.CardsLeft[1];
                Press(f, "H Space");
                EXPECT_EQ(f.S.CardsLeft[1], left - 1);
                played = true;
            } else if (f.S.Turn <= 1) {
                Press(f, "P");
            }
            f.GoTimerOn();
        }
        EXPECT_TRUE(played);
        QDialog* help = HelpWindowOf(f);
        EXPECT_FALSE(help && help->isVisible());
        form.reset();
    }
}

// F2 in the middle of a deal says that deal was given up; after a settled deal it does not.
TEST_F(Accessibility, ANewDealSaysWhenTheLastOneWasGivenUp)
{
    TForm1& f = Dealt();
    Press(f, "F2");
    EXPECT_TRUE(f.Accessibility->Announcements().back().startsWith(QStringLiteral("Az előző osztás félbemaradt. Új osztás.")))
        << f.Accessibility->Announcements().back().toStdString();
    PlayByEar(f);
    ASSERT_TRUE(f.S.GameOver);
    Press(f, "F2");
    EXPECT_TRUE(f.Accessibility->Announcements().back().startsWith(QStringLiteral("Új osztás.")))
        << f.Accessibility->Announcements().back().toStdString();
}

// The table's keys are told once a session, as the window opens on an empty table: the first
// deal's news then begins with the deal itself.
TEST_F(Accessibility, TheTableKeysAreToldOnceAsTheWindowOpens)
{
    TForm1& f = Open(3);
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    Press(f, "F2");
    PlayByEar(f);
    Press(f, "F2");
    const std::deque<QString>& told = f.Accessibility->Announcements();
    const auto withKeys = std::count_if(told.begin(), told.end(), [](const QString& text) { return text.contains(view::KeysText()); });
    EXPECT_EQ(withKeys, 1);
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(told.front().startsWith(QStringLiteral("Kebda, ")) && told.front().endsWith(view::KeysText()))
        << told.front().toStdString();
}

// A move is the seat in one word and the card; the pile only when the card opens it, and
// with the deal's first card the rank that opens the piles; the turn coming to the human rides
// on the sentence before it. The result tells the winner's gain for the cards first, then the
// cards each other seat was left with, and apart what the start cost or brought.
TEST_F(Accessibility, MovesAndResultsAreSaidInFewWords)
{
    kebda::DealFacts sold;  // seat 1 sold the start to seat 3; seat 2 won
    sold.Winner = 2;
    sold.Multiplier = 1;
    sold.Auction = kebda::AuctionOutcome::Sold;
    sold.Price = 8;
    sold.OtherSeat = 3;
    sold.Gains = {7, 10, -9, -2};
    const kebda::PerPlayer<int> soldLeft{1, 0, 1, 2};
    kebda::DealFacts bought = sold;  // seat 1 bought seat 3's start and won with a card that opened a pile
    bought.Winner = 1;
    bought.Multiplier = 2;
    bought.Auction = kebda::AuctionOutcome::Bought;
    bought.Price = 6;
    bought.Gains = {2, -4, 4, -2};
    const kebda::PerPlayer<int> boughtLeft{0, 2, 1, 1};
    kebda::DealFacts kept = sold;  // nobody bought the start; seat 4 won
    kept.Winner = 4;
    kept.Auction = kebda::AuctionOutcome::Kept;
    kept.Price = 0;
    kept.Gains = {-1, -3, -1, 5};
    const kebda::PerPlayer<int> keptLeft{1, 3, 1, 0};
    struct Case {
        language::Language language;
        const char* firstCard;   // seat 2 opens pile 4 with Zöld hetes
        const char* laterCard;   // seat 3's Makk ász on an open pile
        const char* opening;     // seat 4 opens pile 1 with Piros hetes
        const char* pass;
        const char* soldResult;
        const char* boughtResult;
        const char* keptResult;
    };
    const Case cases[] = {
        {language::Language::Hungarian, "Jobb Zöld hetes, 4. sor, hetesek nyitnak.", "Szemben Makk ász.",
         "Bal Piros hetes, 1. sor.", "Bal passz.",
         "Vége, Jobb nyert +10. Lapok: te 1, szemben 1, bal 2. Kezdés: te +8, szemben \u22128.",
         "Vége, nyertél +8, dupla pontért. Lapok: jobb 2, szemben 1, bal 1. Kezdés: te \u22126, szemben +6.",
         "Vége, Bal nyert +5. Lapok: te 1, jobb 3, szemben 1."},
        {language::Language::English, "Right Seven of Leaves, pile 4, sevens open.", "Across Ace of Acorns.",
         "Left Seven of Hearts, pile 1.", "Left passes.",
         "Deal over, Right won +10. Cards: you 1, across 1, left 2. Start: you +8, across \u22128.",
         "Deal over, you won +8, for double points. Cards: right 2, across 1, left 1. Start: you \u22126, across +6.",
         "Deal over, Left won +5. Cards: you 1, right 3, across 1."},
    };
    for (const Case& c : cases) {
        const InLanguage shown(c.language);
        EXPECT_EQ(view::MoveText(2, 32 - 7, 4, true), QString::fromUtf8(c.firstCard));
        EXPECT_EQ(view::MoveText(3, 8, 0, false), QString::fromUtf8(c.laterCard));
        EXPECT_EQ(view::MoveText(4, 9, 1, false), QString::fromUtf8(c.opening));
        EXPECT_EQ(view::PassText(4), QString::fromUtf8(c.pass));
        EXPECT_EQ(view::ResultText(sold, soldLeft), QString::fromUtf8(c.soldResult));
        EXPECT_EQ(view::ResultText(bought, boughtLeft), QString::fromUtf8(c.boughtResult));
        EXPECT_EQ(view::ResultText(kept, keptLeft), QString::fromUtf8(c.keptResult));
    }
}
