#include "view/TableAccessibility.h"

#include "game/Auction.h"
#include "game/Cards.h"
#include "toolkit/ImageControl.h"
#include "toolkit/LabelControl.h"
#include "toolkit/PushButton.h"
#include "toolkit/Surface.h"
#include "view/AccessibleWindow.h"
#include "view/HumanHand.h"
#include "view/KeyboardPlay.h"
#include "view/TableNarration.h"

#include <QCoreApplication>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace view {

namespace {

QString TurnText(const AccessibleWindow& form)
{
    const kebda::GameState& s = form.State();
    if (s.PaintMode != kebda::PaintTable)
        return QCoreApplication::translate("TableAccessibility", "Kebda. Új osztás: F2.");
    // The last card is down; the next tick settles the deal.
    if (s.GameOver && form.Model().TimerEnabled)
        return QCoreApplication::translate("TableAccessibility", "Az osztás utolsó lapja lent van, jön az elszámolás.");
    if (s.GameOver) {
        for (int seat = 1; seat <= 4; ++seat)
            if (s.CardsLeft[seat] == 0)
                return seat == 1 ? QCoreApplication::translate("TableAccessibility", "Az osztás véget ért: te nyertél.")
                                 : QCoreApplication::translate("TableAccessibility", "Az osztás véget ért: %1 nyert.").arg(SeatInSentence(seat));
        return QCoreApplication::translate("TableAccessibility", "Az osztás véget ért.");
    }
    // A new deal repaints before it names its starter.
    if (s.Turn == 0 && (s.Starter < 1 || s.Starter > 4))
        return QCoreApplication::translate("TableAccessibility", "Új osztás.");
    if (s.Turn == 0) {
        QString text = QCoreApplication::translate("TableAccessibility", "Licit: %1 kezd.").arg(Capitalised(SeatInSentence(s.Starter)));
        if (s.StartPrice[1] > 0)
            text += QCoreApplication::translate("TableAccessibility", " Megveheted a kezdést %1 pontért (V).").arg(s.StartPrice[1]);
        return text + QCoreApplication::translate("TableAccessibility", " Passz: P.");
    }
    if (s.Turn == 1 && s.StartCard == kebda::NoStartCard) {
        QString text = QCoreApplication::translate("TableAccessibility", "Te kezdesz: tedd le az első lapot.");
        if (kebda::PassSells(s))
            text += QCoreApplication::translate("TableAccessibility", " Eladhatod a kezdést %1 pontért (E).").arg(s.StartPrice[s.Buyer]);
        return text;
    }
    if (s.Turn == 1)
        return QCoreApplication::translate("TableAccessibility", "Te következel.");
    const int seat = s.Turn > kebda::PauseTurnOffset ? s.Turn - kebda::PauseTurnOffset : s.Turn;
    return QCoreApplication::translate("TableAccessibility", "%1 következik.").arg(Capitalised(SeatInSentence(seat)));
}

QString HandCardDescription(int slot)
{
    // Short: it is read at every step of the selection; the keys are the hand's to tell.
    return QCoreApplication::translate("TableAccessibility", "%1. hely").arg(slot);
}

enum class ItemKind { HandCard, Pile, Score, Frame, ComputerHand, Status, Notice };

class ItemSet;

// A picture on the canvas, as a screen reader sees it: a child of the window with no widget.
class TableItem : public QAccessibleInterface {
public:
    TableItem(const TableAccessibility& reader, QAccessibleInterface& parent, ItemKind kind, int index)
        : reader_(reader), form_(reader.Window()), table_(parent), kind_(kind), index_(index)
    {
    }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_.window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return &table_; }
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    void setText(QAccessible::Text, const QString&) override {}
    // The status line's notices.
    void Adopt(const ItemSet& children) { children_ = &children; }

    QString text(QAccessible::Text t) const override
    {
        const kebda::GameState& s = form_.State();
        switch (kind_) {
        case ItemKind::HandCard:
            if (t == QAccessible::Name)
                return s.Hands[1][index_] != 0 ? CardName(s.Hands[1][index_]) : QString();
            return t == QAccessible::Description ? HandCardDescription(index_) : QString();
        case ItemKind::Pile:
            return t == QAccessible::Name ? PileText(form_, index_) : QString();
        case ItemKind::Score:
            return t == QAccessible::Name ? ScoreText(form_, index_) : QString();
        case ItemKind::Frame:
            if (t == QAccessible::Name)
                return index_ == 1 ? QCoreApplication::translate("TableAccessibility", "A te képed")
                                   : QCoreApplication::translate("TableAccessibility", "%1 képe").arg(Capitalised(SeatInSentence(index_)));
            return t == QAccessible::Description ? QCoreApplication::translate("TableAccessibility", "Kattintás: kép választása.") : QString();
        case ItemKind::ComputerHand:
            return t == QAccessible::Name ? HandSizeText(s, index_) : QString();
        case ItemKind::Status:
            if (t == QAccessible::Name || t == QAccessible::Value)
                return reader_.StatusText();
            return QString();
        case ItemKind::Notice:
            return t == QAccessible::Name ? reader_.NoticeText(index_) : QString();
        }
        return QString();
    }

    QRect rect() const override
    {
        QRect r;
        switch (kind_) {
        case ItemKind::HandCard: r = HandCardShown(form_.State().Hands[1], index_); break;
        case ItemKind::Pile: r = form_.PileImage(index_)->Bounds(); break;
        case ItemKind::Score: r = form_.ScoreLabel(index_)->Bounds(); break;
        case ItemKind::Frame: r = form_.PictureFrame(index_)->Bounds(); break;
        case ItemKind::ComputerHand: {
            const kebda::Rect& fan = form_.State().FanRects[index_];
            r = toolkit::Span(fan.Left, fan.Top, fan.Right, fan.Bottom);
            break;
        }
        case ItemKind::Status: r = QRect(QPoint(0, 0), form_.Table().ClientSize()); break;
        // Of no size: a screen reader reading the status line reads the status alone, not
        // the old announcements under it.
        case ItemKind::Notice: return QRect();
        }
        // Table units to the screen, at whatever size the table is shown.
        const toolkit::Surface& table = form_.Table();
        const QRect shown = table.WidgetRect(r);
        return QRect(table.mapToGlobal(shown.topLeft()), shown.size());
    }

    QAccessible::Role role() const override
    {
        switch (kind_) {
        case ItemKind::HandCard: return QAccessible::ListItem;
        case ItemKind::Pile: return QAccessible::Graphic;
        case ItemKind::Score: return QAccessible::StaticText;
        case ItemKind::Frame: return QAccessible::Graphic;
        case ItemKind::ComputerHand: return QAccessible::StaticText;
        case ItemKind::Status: return QAccessible::StatusBar;
        case ItemKind::Notice: return QAccessible::Notification;
        }
        return QAccessible::NoRole;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const kebda::GameState& s = form_.State();
        const bool table = s.PaintMode == kebda::PaintTable;
        switch (kind_) {
        case ItemKind::HandCard: {
            const kebda::Board& b = form_.Model();
            state.invisible = !(table && b.HandsInRow && s.Hands[1][index_] != 0 && b.HandVisible[index_]);
            state.selectable = state.focusable = true;
            state.selected = state.focused = form_.SelectedSlot() == index_;
            break;
        }
        case ItemKind::Pile: state.invisible = !table; break;
        case ItemKind::Score: state.invisible = !form_.ScoreLabel(index_)->Visible(); break;
        case ItemKind::Frame: state.invisible = !form_.PictureFrame(index_)->Visible(); break;
        case ItemKind::ComputerHand: state.invisible = !table; break;
        case ItemKind::Status: break;
        case ItemKind::Notice: state.invisible = reader_.NoticeText(index_).isEmpty(); break;
        }
        return state;
    }

    ItemKind Kind() const { return kind_; }
    int Index() const { return index_; }

private:
    const TableAccessibility& reader_;
    const AccessibleWindow& form_;
    QAccessibleInterface& table_;
    ItemKind kind_;
    int index_;
    const ItemSet* children_ = nullptr;
};

// Owns the items it registers with Qt, which hands them out by id.
class ItemSet {
public:
    ItemSet() = default;
    ItemSet(const ItemSet&) = delete;
    ItemSet& operator=(const ItemSet&) = delete;
    ~ItemSet()
    {
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    TableItem* Add(const TableAccessibility& reader, QAccessibleInterface& parent, ItemKind kind, int index)
    {
        auto* item = new TableItem(reader, parent, kind, index);
        items_.push_back(item);
        ids_.push_back(QAccessible::registerAccessibleInterface(item));
        return item;
    }

    const std::vector<TableItem*>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    TableItem* At(int index) const { return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)] : nullptr; }
    int IndexOf(const QAccessibleInterface* item) const
    {
        const auto found = std::find(items_.begin(), items_.end(), item);
        return found != items_.end() ? static_cast<int>(found - items_.begin()) : -1;
    }

    TableItem* Item(ItemKind kind, int index) const
    {
        for (TableItem* item : items_)
            if (item->Kind() == kind && item->Index() == index)
                return item;
        return nullptr;
    }

private:
    std::vector<TableItem*> items_;
    std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* TableItem::child(int index) const { return children_ ? children_->At(index) : nullptr; }
int TableItem::childCount() const { return children_ ? children_->Count() : 0; }
int TableItem::indexOfChild(const QAccessibleInterface* child) const { return children_ ? children_->IndexOf(child) : -1; }

// The hand: a list of its cards under the widget that has the focus while it is played from
// the keys.
class HandInterface : public QAccessibleWidget {
public:
    HandInterface(const TableAccessibility& reader, QWidget& hand) : QAccessibleWidget(&hand, QAccessible::List)
    {
        for (int slot = 1; slot <= 8; ++slot)
            cards_.Add(reader, *this, ItemKind::HandCard, slot);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("TableAccessibility", "A kezed");
        // No description: read at every focus, it would come before the news; the keys are
        // told once a session, after the first deal's news.
        if (t == QAccessible::Description)
            return QString();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return cards_.Count(); }
    QAccessibleInterface* child(int index) const override { return cards_.At(index); }
    int indexOfChild(const QAccessibleInterface* child) const override { return cards_.IndexOf(child); }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (auto it = cards_.Items().rbegin(); it != cards_.Items().rend(); ++it)
            if (!(*it)->state().invisible && (*it)->rect().contains(x, y))
                return *it;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        for (TableItem* card : cards_.Items())
            if (card->state().focused)
                return card;
        return nullptr;
    }

    TableItem* Card(int slot) const { return cards_.Item(ItemKind::HandCard, slot); }

private:
    ItemSet cards_;
};

// The window: its widgets' interfaces first, then the pictures of the table.
class TableInterface : public QAccessibleWidget {
public:
    explicit TableInterface(const TableAccessibility& reader)
        : QAccessibleWidget(&reader.Window().Table(), QAccessible::Window)
    {
        TableItem* status = items_.Add(reader, *this, ItemKind::Status, 1);
        for (int index = 1; index <= 4; ++index)
            items_.Add(reader, *this, ItemKind::Pile, index);
        for (int index = 1; index <= 4; ++index)
            items_.Add(reader, *this, ItemKind::Score, index);
        for (int index = 1; index <= 4; ++index)
            items_.Add(reader, *this, ItemKind::Frame, index);
        for (int seat = 2; seat <= 4; ++seat)
            items_.Add(reader, *this, ItemKind::ComputerHand, seat);
        for (int index = 0; index < TableAccessibility::NoticeCount; ++index)
            notices_.Add(reader, *status, ItemKind::Notice, index);
        status->Adopt(notices_);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + items_.Count(); }

    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        return items_.At(index - widgets);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int item = items_.IndexOf(child);
        return item >= 0 ? QAccessibleWidget::childCount() + item : QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The buttons and the memo lie above the canvas; the hand's widget lets the pointer
        // through to its cards.
        for (int k = 0; k < QAccessibleWidget::childCount(); ++k) {
            QAccessibleInterface* widget = QAccessibleWidget::child(k);
            if (widget && !widget->state().invisible && widget->rect().contains(x, y)) {
                if (auto* hand = dynamic_cast<HandInterface*>(widget))
                    return hand->childAt(x, y);
                return widget;
            }
        }
        // Topmost first; the status covers it all.
        for (auto it = items_.Items().rbegin(); it != items_.Items().rend(); ++it)
            if ((*it)->Kind() != ItemKind::Status && !(*it)->state().invisible && (*it)->rect().contains(x, y))
                return *it;
        return nullptr;
    }

    TableItem* Item(ItemKind kind, int index) const
    {
        return kind == ItemKind::Notice ? notices_.Item(kind, index) : items_.Item(kind, index);
    }

private:
    ItemSet items_;
    ItemSet notices_;
};

// The windows a TableAccessibility serves, by their widget.
std::unordered_map<const QObject*, const TableAccessibility*>& Readers()
{
    static std::unordered_map<const QObject*, const TableAccessibility*> readers;
    return readers;
}

QAccessibleInterface* TableFactory(const QString&, QObject* object)
{
    const auto found = Readers().find(object);
    if (found == Readers().end())
        return nullptr;
    const TableAccessibility& reader = *found->second;
    if (object == &reader.Window().Table())
        return new TableInterface(reader);
    return new HandInterface(reader, *static_cast<QWidget*>(object));
}

void Name(QWidget& widget, const QString& name, const QString& description)
{
    if (widget.accessibleName() != name)
        widget.setAccessibleName(name);
    if (widget.accessibleDescription() != description)
        widget.setAccessibleDescription(description);
}

// The hint as a sentence of its own, closed by its own mark when it has one, then the key.
QString WithKey(const QString& hint, const QString& key)
{
    QString sentence = hint.trimmed();
    // A tooltip's trailing dots ("Passz...") invite a click; said, they are no sentence's end.
    while (sentence.endsWith(u'.') || sentence.endsWith(u'…'))
        sentence.chop(1);
    if (sentence.isEmpty())
        return QCoreApplication::translate("TableAccessibility", "Billentyű: %1.").arg(key);
    if (!QStringLiteral("!?").contains(sentence.back()))
        sentence += u'.';
    return QCoreApplication::translate("TableAccessibility", "%1 Billentyű: %2.").arg(sentence, key);
}

} // namespace

TableAccessibility::TableAccessibility(AccessibleWindow& form) : form_(form)
{
    static const bool installed = [] {
        QAccessible::installFactory(TableFactory);
        return true;
    }();
    (void)installed;
    Readers()[&form_.Table()] = this;
}

TableAccessibility::~TableAccessibility()
{
    // The window's interface reads through this object: it goes first, and the window
    // outliving it gets Qt's plain one if asked again.
    if (QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&form_.Table()))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(table));
    Readers().erase(&form_.Table());
    if (hand_) {
        if (QAccessibleInterface* hand = QAccessible::queryAccessibleInterface(hand_))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(hand));
        Readers().erase(hand_);
    }
}

void TableAccessibility::ServeHand(QWidget& hand)
{
    hand_ = &hand;
    // An interface Qt made for the widget before it was ours would hide the cards.
    if (QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(hand_))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(plain));
    Readers()[hand_] = this;
}

QString TableAccessibility::NoticeText(int index) const
{
    return notices_[static_cast<std::size_t>(index)];
}

QString TableAccessibility::StatusText() const
{
    QString text = TurnText(form_);
    if (lastSeat_ != 0 && form_.State().PaintMode == kebda::PaintTable) {
        if (lastCard_ != 0)
            text += QCoreApplication::translate("TableAccessibility", " Utoljára %1 tette le: %2.").arg(SeatInSentence(lastSeat_), CardName(lastCard_));
        else
            text += QCoreApplication::translate("TableAccessibility", " Utoljára %1 passzolt.").arg(SeatInSentence(lastSeat_));
    }
    return text;
}

namespace {

// Whether the deal's first card is still to come.
bool BeforeFirstCard(const kebda::GameState& s)
{
    for (int pile = 1; pile <= 4; ++pile)
        if (s.Piles[pile].Count > 0)
            return false;
    return true;
}

} // namespace

void TableAccessibility::ComputerMoved(int seat, int card, int pile, bool aloud)
{
    lastSeat_ = seat;
    lastCard_ = card;
    // Told before the card lands: the pile it goes to is still as it was.
    const kebda::GameState& s = form_.State();
    const bool opens = pile >= 1 && pile <= 4 && s.Piles[pile].Count == 0;
    const QString move = MoveText(seat, card, opens ? pile : 0, BeforeFirstCard(s));
    Remember(move);
    if (aloud && !dealing_)
        Tell(move);
}

void TableAccessibility::BeforeTick()
{
    tickTurn_ = form_.State().Turn;
}

void TableAccessibility::AfterTick()
{
    // A computer's turn that put no card down was a pass.
    const kebda::GameState& s = form_.State();
    if (tickTurn_ >= 2 && tickTurn_ <= 4 && s.LastMove == 0 && !s.GameOver) {
        lastSeat_ = tickTurn_;
        lastCard_ = 0;
        Remember(PassText(tickTurn_));
        Tell(PassText(tickTurn_));
    }
    tickTurn_ = 0;
}

void TableAccessibility::Remember(const QString& event)
{
    since_.push_back(event);
}

void TableAccessibility::Sync()
{
    // Until the deal's first card nobody has moved in it: a new deal forgets the last one.
    if (form_.State().StartCard == kebda::NoStartCard)
        lastSeat_ = 0;
    NameControls();
    // While a deal is dealt its cards are not news: the selection is said after its auction.
    if (dealing_)
        return;
    const QString status = StatusText();
    const int slot = form_.SelectedSlot();
    const bool statusChanged = status != announcedStatus_;
    // Only what a key asked for: a selection that moves on because its card went down
    // waits for the player's next key, instead of talking over the table.
    const bool selected = slot != 0 && selectionAsked_;
    selectionAsked_ = false;
    announcedStatus_ = status;
    announcedSlot_ = slot;
    // What happened first, then the card the selection moved to.
    Observe();
    Flush();
    // Events only while a screen reader listens; without one, Qt would drop them anyway.
    if ((statusChanged || selected) && QAccessible::isActive())
        Announce(statusChanged, selected);
}

void TableAccessibility::NameSelection()
{
    selectionAsked_ = true;
}

TableAccessibility::Seen TableAccessibility::Now() const
{
    const kebda::GameState& s = form_.State();
    return {s.Turn, s.Deal.Auction, s.CardsLeft[1], s.StartCard, form_.Model().Pass.Enabled, s.GameOver};
}

void TableAccessibility::Observe()
{
    const Seen now = Now();
    const Seen was = seen_;
    seen_ = now;
    const kebda::GameState& s = form_.State();
    if (dealing_ || s.PaintMode != kebda::PaintTable || now.gameOver)
        return;
    auto told = [this](const QString& event) {
        Remember(event);
        Tell(event);
    };
    if (now.auction != was.auction) {
        if (now.auction == kebda::AuctionOutcome::Sold)
            told(SaleText(s.Deal.OtherSeat, s.Deal.Price));
        else if (now.auction == kebda::AuctionOutcome::Bought)
            told(PurchaseText(s.Deal.Price));
    } else if (was.turn == 0 && now.turn != 0) {
        told(DeclineText());
    }
    const bool inPlay = now.startCard != kebda::NoStartCard;
    if (inPlay && was.turn == 1 && now.turn != 1 && now.cardsLeft == was.cardsLeft)
        Tell(PassText(1));
    if (inPlay && now.turn == 1 && was.passEnabled && !now.passEnabled)
        Tell(PassRefusedText());
    // The player's turn goes unsaid: it always comes with the left-hand seat's move or pass,
    // and saying it cost every round the better part of a second.
}

void TableAccessibility::Tell(const QString& sentence)
{
    pending_.push_back(sentence);
}

void TableAccessibility::Say(const QString& sentence)
{
    Tell(sentence);
    Flush();
}

void TableAccessibility::Flush()
{
    if (pending_.empty())
        return;
    lastEvent_ = pending_.join(u' ');
    pending_.clear();
    Send(lastEvent_);
}

void TableAccessibility::ReadOut(const QString& text)
{
    // Whatever the table had queued goes first, as its own event.
    Flush();
    Send(text);
}

void TableAccessibility::Send(const QString& text)
{
    announcements_.push_back(text);
    // Enough for a whole deal and more, for the keys that ask again and for tests.
    if (announcements_.size() > 400)
        announcements_.pop_front();

    const int notice = nextNotice_;
    nextNotice_ = (nextNotice_ + 1) % NoticeCount;
    notices_[static_cast<std::size_t>(notice)] = text;
    if (!QAccessible::isActive())
        return;
    auto* table = dynamic_cast<TableInterface*>(QAccessible::queryAccessibleInterface(&form_.Table()));
    if (!table)
        return;
    QAccessibleEvent shown(table->Item(ItemKind::Notice, notice), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void TableAccessibility::DealStarting()
{
    dealing_ = true;
    continued_ = false;
    pending_.clear();
    since_.clear();
}

void TableAccessibility::DealStarted()
{
    dealing_ = false;
    seen_ = Now();
    const kebda::GameState& s = form_.State();
    QString news = abandoned_ ? AbandonedText() + u' ' : QString();
    abandoned_ = false;
    // The keys that answer an auction are said the first time it comes, once a session.
    const std::size_t kind = s.Starter == 1 ? 0 : s.StartPrice[1] > 0 ? 1 : 2;
    news += AuctionText(s, !auctionKeysTold_[kind]);
    auctionKeysTold_[kind] = true;
    Remember(news);
    if (!keysTold_)
        news += u' ' + KeysText();
    keysTold_ = true;
    Tell(news);
    // The news first, then the card selected in the new hand.
    selectionAsked_ = true;
    Sync();
}

void TableAccessibility::DealContinued()
{
    pending_.clear();
    seen_ = Now();
    continued_ = true;
    // Before the window is active no screen reader follows it: the news waits for that.
    if (activated_)
        WindowActivated(QString());
}

void TableAccessibility::WindowActivated(const QString& level)
{
    QString text;
    if (!activated_ && !level.isEmpty())
        text = LevelText(level);
    activated_ = true;
    if (continued_) {
        continued_ = false;
        const kebda::GameState& s = form_.State();
        QStringList parts{ContinuedText()};
        if (s.StartCard == kebda::NoStartCard && !s.GameOver)
            parts << AuctionText(s, true);
        else
            parts << since_;
        if (s.Turn == 1 && s.StartCard != kebda::NoStartCard && !s.GameOver)
            parts << YourMoveText();
        else if (s.StartCard != kebda::NoStartCard)
            parts << TurnText(form_);
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + parts.join(u' ');
    } else if (!text.isEmpty() && form_.State().PaintMode != kebda::PaintTable) {
        // The table's keys while the player has time for them, not among the first deal's news.
        text += QCoreApplication::translate("TableAccessibility", " Új osztás: F2.") + u' ' + KeysText();
        keysTold_ = true;
    }
    if (!text.isEmpty())
        Say(text);
}

void TableAccessibility::HumanDropped(int pile, int card, bool taken, bool aloud)
{
    const kebda::GameState& s = form_.State();
    if (taken) {
        since_.clear();
        // Told once the card is down: it opened the pile when it lies there alone.
        const kebda::PileRecord& record = s.Piles[pile];
        int down = 0;
        for (int p = 1; p <= 4; ++p)
            down += s.Piles[p].Count;
        if (aloud && !dealing_ && record.Count == 1)
            Tell(MoveText(1, card, pile, down == 1));
        return;
    }
    if (aloud && !dealing_)
        Tell(RefusalText(s, pile));
}

void TableAccessibility::DealEnded(const kebda::DealFacts& deal)
{
    if (deal.Abandoned) {
        abandoned_ = true;
        return;
    }
    if (!dealing_)
        Tell(ResultText(deal, form_.State().CardsLeft));
}

QString TableAccessibility::RepeatKey() { return QStringLiteral("R"); }
QString TableAccessibility::ScoresKey() { return QStringLiteral("A"); }
QString TableAccessibility::PilesKey() { return QStringLiteral("S"); }
QString TableAccessibility::SinceKey() { return QStringLiteral("T"); }
QString TableAccessibility::CardsKey() { return QStringLiteral("L"); }

bool TableAccessibility::OnKey(const QKeyEvent& key)
{
    // Letters typed into the memo stay text.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || QApplication::focusWidget() == &form_.MemoControl())
        return false;
    const QString pressed = QKeySequence(key.key()).toString();
    const bool table = form_.State().PaintMode == kebda::PaintTable;
    if (pressed == RepeatKey()) {
        ReadOut(lastEvent_.isEmpty() ? StatusText() : lastEvent_);
    } else if (pressed == ScoresKey()) {
        QStringList scores;
        for (int seat = 1; seat <= 4; ++seat)
            scores << ScoreText(form_, seat);
        ReadOut(scores.join(QStringLiteral(". ")) + u'.');
    } else if (pressed == PilesKey() && table) {
        QStringList piles;
        for (int pile = 1; pile <= 4; ++pile)
            piles << PileText(form_, pile);
        ReadOut(piles.join(QStringLiteral(". ")) + u'.');
    } else if (pressed == SinceKey() && table) {
        ReadOut(since_.isEmpty() ? NothingSinceText() : since_.join(u' '));
    } else if (pressed == CardsKey() && table) {
        ReadOut(CardsLeftText(form_.State()));
    } else {
        return false;
    }
    return true;
}

void TableAccessibility::NameControls()
{
    const kebda::GameState& s = form_.State();
    Name(form_.StartControl(), QCoreApplication::translate("TableAccessibility", "Új osztás"), QCoreApplication::translate("TableAccessibility", "Új osztást kezd. Billentyű: F2 vagy F12."));
    Name(form_.HelpControl(), QCoreApplication::translate("TableAccessibility", "Súgó"), QCoreApplication::translate("TableAccessibility", "Súgó: F1. Tipp: jobb kattintás vagy H."));
    Name(*form_.OfferButton(1), QCoreApplication::translate("TableAccessibility", "A kezdés megvétele"), WithKey(form_.OfferButton(1)->Hint(), KeyboardPlay::BuyKey()));
    if (kebda::PassSells(s))
        Name(form_.PassControl(), QCoreApplication::translate("TableAccessibility", "A kezdés eladása"), WithKey(form_.PassControl().Hint(), KeyboardPlay::SellKey()));
    else
        Name(form_.PassControl(), QCoreApplication::translate("TableAccessibility", "Passz"), WithKey(form_.PassControl().Hint(), KeyboardPlay::PassKey()));
    for (int seat = 2; seat <= 4; ++seat) {
        toolkit::PushButton* offer = form_.OfferButton(seat);
        Name(*offer, QCoreApplication::translate("TableAccessibility", "%1 ajánlata: %2 pont").arg(SeatName(seat), offer->Caption().trimmed()),
             offer->Hint().trimmed());
    }
    Name(form_.MemoControl(), QCoreApplication::translate("TableAccessibility", "A gépi játékosok gondolatmenete"), QCoreApplication::translate("TableAccessibility", "Ctrl+D mutatja vagy elrejti."));
}

void TableAccessibility::Announce(bool status, bool selection)
{
    auto* table = dynamic_cast<TableInterface*>(QAccessible::queryAccessibleInterface(&form_.Table()));
    if (!table)
        return;
    // A screen reader hears the status through its name. It has no value interface: Qt's bridge
    // refuses a value change from it, with a warning.
    if (status) {
        QAccessibleEvent named(table->Item(ItemKind::Status, 1), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    auto* hand = hand_ ? dynamic_cast<HandInterface*>(QAccessible::queryAccessibleInterface(hand_)) : nullptr;
    if (selection && hand) {
        QAccessibleEvent focus(hand->Card(announcedSlot_), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace view
