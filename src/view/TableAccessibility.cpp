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

#include <QCoreApplication>
#include <QAccessible>
#include <QAccessibleWidget>

#include <unordered_map>
#include <vector>

namespace view {

namespace {

const char* const RankNames[] = {
    QT_TRANSLATE_NOOP("TableAccessibility", "hetes"),  QT_TRANSLATE_NOOP("TableAccessibility", "nyolcas"),
    QT_TRANSLATE_NOOP("TableAccessibility", "kilences"), QT_TRANSLATE_NOOP("TableAccessibility", "tízes"),
    QT_TRANSLATE_NOOP("TableAccessibility", "alsó"),   QT_TRANSLATE_NOOP("TableAccessibility", "felső"),
    QT_TRANSLATE_NOOP("TableAccessibility", "király"), QT_TRANSLATE_NOOP("TableAccessibility", "ász")};
const char* const SuitNames[] = {
    QT_TRANSLATE_NOOP("TableAccessibility", "Makk"), QT_TRANSLATE_NOOP("TableAccessibility", "Piros"),
    QT_TRANSLATE_NOOP("TableAccessibility", "Tök"), QT_TRANSLATE_NOOP("TableAccessibility", "Zöld")};

// The names above in the language shown.
QString Translated(const char* text)
{
    return QCoreApplication::translate("TableAccessibility", text);
}

// Seats as a sentence starts with them, and after "a"/"az" inside one.
QString SeatName(int seat)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("TableAccessibility", "Te"), QT_TRANSLATE_NOOP("TableAccessibility", "Jobb oldali játékos"),
        QT_TRANSLATE_NOOP("TableAccessibility", "Szemközti játékos"),
        QT_TRANSLATE_NOOP("TableAccessibility", "Bal oldali játékos")};
    return Translated(names[seat - 1]);
}

QString SeatInSentence(int seat)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("TableAccessibility", "te"), QT_TRANSLATE_NOOP("TableAccessibility", "a jobb oldali játékos"),
        QT_TRANSLATE_NOOP("TableAccessibility", "a szemközti játékos"),
        QT_TRANSLATE_NOOP("TableAccessibility", "a bal oldali játékos")};
    return Translated(names[seat - 1]);
}

QString Capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString Signed(int value)
{
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

QString TurnText(const AccessibleWindow& form)
{
    const kebda::GameState& s = form.State();
    if (s.PaintMode != kebda::PaintTable)
        return QCoreApplication::translate("TableAccessibility", "Kebda. Új osztás: F2.");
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
    return QCoreApplication::translate("TableAccessibility", "A kezedben, %1. hely. Kiválasztás: nyilak vagy számok, lerakás: Enter.").arg(slot);
}

enum class ItemKind { HandCard, Pile, Score, Frame, Status };

// A picture on the canvas, as a screen reader sees it: a child of the window with no widget.
class TableItem : public QAccessibleInterface {
public:
    TableItem(const TableAccessibility& reader, QAccessibleInterface& table, ItemKind kind, int index)
        : reader_(reader), form_(reader.Window()), table_(table), kind_(kind), index_(index)
    {
    }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_.window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return &table_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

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
        case ItemKind::Status:
            if (t == QAccessible::Name || t == QAccessible::Value)
                return reader_.StatusText();
            return QString();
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
        case ItemKind::Status: r = QRect(QPoint(0, 0), form_.Table().ClientSize()); break;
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
        case ItemKind::Status: return QAccessible::StatusBar;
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
            state.selectable = true;
            state.selected = state.focused = form_.SelectedSlot() == index_;
            break;
        }
        case ItemKind::Pile: state.invisible = !table; break;
        case ItemKind::Score: state.invisible = !form_.ScoreLabel(index_)->Visible(); break;
        case ItemKind::Frame: state.invisible = !form_.PictureFrame(index_)->Visible(); break;
        case ItemKind::Status: break;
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
};

// The window: its widgets' interfaces first, then the pictures of the table.
class TableInterface : public QAccessibleWidget {
public:
    explicit TableInterface(const TableAccessibility& reader)
        : QAccessibleWidget(&reader.Window().Table(), QAccessible::Window)
    {
        auto add = [&](ItemKind kind, int from, int to) {
            for (int index = from; index <= to; ++index) {
                auto* item = new TableItem(reader, *this, kind, index);
                items_.push_back(item);
                ids_.push_back(QAccessible::registerAccessibleInterface(item));
            }
        };
        add(ItemKind::Status, 1, 1);
        add(ItemKind::HandCard, 1, 8);
        add(ItemKind::Pile, 1, 4);
        add(ItemKind::Score, 1, 4);
        add(ItemKind::Frame, 1, 4);
    }

    ~TableInterface() override
    {
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(items_.size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const auto item = static_cast<std::size_t>(index - widgets);
        return item < items_.size() ? items_[item] : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t k = 0; k < items_.size(); ++k)
            if (items_[k] == child)
                return QAccessibleWidget::childCount() + static_cast<int>(k);
        return QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The buttons and the memo lie above the canvas.
        for (int k = 0; k < QAccessibleWidget::childCount(); ++k) {
            QAccessibleInterface* widget = QAccessibleWidget::child(k);
            if (widget && !widget->state().invisible && widget->rect().contains(x, y))
                return widget;
        }
        // Topmost first: a hand card lies over the table, the status covers it all.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it)
            if ((*it)->Kind() != ItemKind::Status && !(*it)->state().invisible && (*it)->rect().contains(x, y))
                return *it;
        return nullptr;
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

// The windows a TableAccessibility serves, by their widget.
std::unordered_map<const QObject*, const TableAccessibility*>& Readers()
{
    static std::unordered_map<const QObject*, const TableAccessibility*> readers;
    return readers;
}

QAccessibleInterface* TableFactory(const QString&, QObject* object)
{
    const auto found = Readers().find(object);
    return found != Readers().end() ? new TableInterface(*found->second) : nullptr;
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
    if (sentence.isEmpty())
        return QCoreApplication::translate("TableAccessibility", "Billentyű: %1.").arg(key);
    if (!QStringLiteral(".!?…").contains(sentence.back()))
        sentence += u'.';
    return QCoreApplication::translate("TableAccessibility", "%1 Billentyű: %2.").arg(sentence, key);
}

} // namespace

QString CardName(int card)
{
    if (card < 1 || card > kebda::CardCount)
        return QString();
    return QCoreApplication::translate("TableAccessibility", "%1 %2", "a card's name: suit, rank")
        .arg(Translated(SuitNames[kebda::SuitOf(card) - 1]), Translated(RankNames[kebda::RankOf(card) - 1]));
}

QString PileText(const AccessibleWindow& form, int pile)
{
    const kebda::GameState& s = form.State();
    const kebda::PileRecord& record = s.Piles[pile];
    if (record.First == 0) {
        // Before the deal's first card (and before the first deal) no rank is fixed yet.
        if (s.StartCard < 1 || s.StartCard > kebda::CardCount)
            return QCoreApplication::translate("TableAccessibility", "%1. sor: üres, bármelyik lap nyithatja").arg(pile);
        return QCoreApplication::translate("TableAccessibility", "%1. sor: üres, nyitólap: bármelyik %2")
            .arg(pile)
            .arg(Translated(RankNames[kebda::RankOf(s.StartCard) - 1]));
    }
    // The top card by its name: spoken, short codes such as "PA" (alsó) and "PÁ" (ász) sound alike.
    const QString text = QCoreApplication::translate("TableAccessibility", "%1 sor: %2").arg(Translated(SuitNames[kebda::SuitOf(record.First) - 1]),
                                                           CardName(form.Model().PileCard[pile]));
    if (record.Count >= 8)
        return text + QCoreApplication::translate("TableAccessibility", ", betelt");
    return text + QCoreApplication::translate("TableAccessibility", ", következik %1").arg(CardName(record.Next));
}

QString ScoreText(const AccessibleWindow& form, int seat)
{
    const kebda::GameState& s = form.State();
    QString text = QCoreApplication::translate("TableAccessibility", "%1: %2 pont").arg(SeatName(seat)).arg(s.Scores[seat]);
    if (s.DealGains[seat] != 0)
        text += QStringLiteral(" (%1)").arg(Signed(s.DealGains[seat]));
    return text;
}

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

void TableAccessibility::ComputerPlayed(int seat, int card)
{
    lastSeat_ = seat;
    lastCard_ = card;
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
    }
    tickTurn_ = 0;
}

void TableAccessibility::Sync()
{
    // Until the deal's first card nobody has moved in it: a new deal forgets the last one.
    if (form_.State().StartCard == kebda::NoStartCard)
        lastSeat_ = 0;
    NameControls();
    const QString status = StatusText();
    const int slot = form_.SelectedSlot();
    const bool statusChanged = status != announcedStatus_;
    const bool selected = slot != 0 && slot != announcedSlot_;
    announcedStatus_ = status;
    announcedSlot_ = slot;
    // Events only while a screen reader listens; without one, Qt would drop them anyway.
    if ((statusChanged || selected) && QAccessible::isActive())
        Announce(statusChanged, selected);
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
    if (selection) {
        QAccessibleEvent focus(table->Item(ItemKind::HandCard, announcedSlot_), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace view
