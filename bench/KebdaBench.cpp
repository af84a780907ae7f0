#include "ai/Eros.h"
#include "ai/GoTable.h"
#include "ai/Klasszikus.h"
#include "ai/Stratego.h"
#include "app/Form1.h"
#include "DealPlayer.h"
#include "game/Cards.h"
#include "game/HeadlessView.h"
#include "game/LineSink.h"
#include "view/CardFlight.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace {

kebda::GameState Dealt(std::uint64_t seed)
{
    kebda::GameState state;
    kebda::CardRandom random(seed);
    kebda::ShuffleAndDeal(state, random);
    return state;
}

// The window's client area showing the table at a zoom.
void ShowAtZoom(TForm1& form, double zoom)
{
    form.resize((QSizeF(TForm1::ClientArea) * zoom).toSize());
    QCoreApplication::processEvents();
}

// A window with a dealt table, started in a directory of its own, at a zoom.
TForm1& DealtWindow(double zoom = 1)
{
    static QTemporaryDir dir;
    static std::unique_ptr<TForm1> form;
    if (!form) {
        std::filesystem::current_path(dir.path().toStdString());
        form = std::make_unique<TForm1>();
        form->ReportProblem = [](const QString&) {};
        form->DealSeed = [] { return 7; };
        form->show();
        form->NewGame();
        form->GoTimer.SetEnabled(false);
    }
    if (form->Factor() != zoom)
        ShowAtZoom(*form, zoom);
    return *form;
}

// The 100 %, 200 % and 300 % rows of a window benchmark.
void AtZooms(benchmark::internal::Benchmark* b)
{
    b->ArgName("zoom")->Arg(1)->Arg(2)->Arg(3);
}

void Stratego(benchmark::State& bench)
{
    kebda::GameState state = Dealt(11);
    state.StartCard = 12;
    state.DebugPlayer = 2;
    for (int pile = 1; pile <= 4; ++pile)
        state.TrialPiles[pile] = {4 + 8 * (pile - 1), 1, 5 + 8 * (pile - 1), 0};
    kebda::KeptLines memo;
    int slot = 0, bestPile = 0, total = 0;
    for (auto _ : bench) {
        kebda::STRATEGO(state, memo, state.Hands[2], slot, bestPile, total);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(Stratego);

void MakeGoTableWithMemo(benchmark::State& bench)
{
    kebda::GameState state = Dealt(12);
    state.StartCard = kebda::NoStartCard;
    state.Starter = 2;
    kebda::Board board;
    kebda::HeadlessView view(true);
    for (auto _ : bench) {
        state.DealtHands = state.Hands;
        kebda::MakeGoTable(state, board, view);
        benchmark::DoNotOptimize(view.MemoLines().data());
    }
}
BENCHMARK(MakeGoTableWithMemo);

// A whole deal as kebda-sim plays it: auction, every move, the settlement.
void SimulatedDeal(benchmark::State& bench)
{
    kebda::sim::DealPlayer player({100, 100, 100, 100});
    int number = 0;
    for (auto _ : bench) {
        ++number;
        const kebda::sim::DealRecord deal = player.PlayDeal(number, static_cast<std::uint64_t>(number));
        benchmark::DoNotOptimize(deal.moves);
    }
}
BENCHMARK(SimulatedDeal);

// The stronger player's card choice at the table's budget, from a position with a choice
// of several cards; it must stay within 100 ms.
void ErosCardChoice(benchmark::State& bench)
{
    kebda::GameState state = Dealt(21);
    state.StartCard = 4;  // M10 opened pile 1; the other piles are still empty
    state.Piles[1] = {4, 1, 5, 0};
    state.PlayedCards[1][1] = 4;
    state.CardsLeft = {7, 8, 8, 8};
    state.Turn = 2;
    state.Hands[2] = {3, 5, 12, 20, 21, 28, 29, 30};
    for (int p : {1, 3, 4})
        for (int& card : state.Hands[p])
            card = card == 3 || card == 5 || card == 12 || card == 20 || card == 21 || card >= 28 ? 0 : card;
    kebda::Eros eros;
    kebda::KeptLines memo;
    for (auto _ : bench) {
        state.TrialPiles = state.Piles;
        benchmark::DoNotOptimize(eros.ChooseCard(state, memo, state.Hands[2]));
    }
}
BENCHMARK(ErosCardChoice)->Unit(benchmark::kMillisecond);

// Stops a deal at the first computer turn after 14 cards with three cards or more to choose from.
class LatePosition : public kebda::sim::MoveWatcher {
public:
    bool DealStarted(const kebda::GameState&, const kebda::Board&) override { return true; }
    bool AfterMove(const kebda::sim::Move&, const kebda::GameState& state, const kebda::Board&) override
    {
        const int seat = state.Turn;
        int cardsLeft = 0;
        for (int left : state.CardsLeft)
            cardsLeft += left;
        if (seat < 2 || seat > 4 || state.GameOver || cardsLeft > 32 - 14)
            return true;
        kebda::PileRecords trial = state.Piles;
        kebda::GiveStartCards(trial, state.StartCard);
        const std::uint64_t held = kebda::HeldCards(state.Hands[seat]);
        int options = 0;
        for (const kebda::PileRecord& pile : trial)
            options += static_cast<int>(held >> pile.Next & 1);
        if (options < 3)
            return true;
        found = state;
        return false;
    }
    std::optional<kebda::GameState> found;
};

// The same late in a deal among stronger players, whose choices the classic card choice
// often would not have made: reading their play costs the most guesses here.
void ErosCardChoiceLate(benchmark::State& bench)
{
    using kebda::sim::SeatLevel;
    kebda::sim::DealPlayer table({100, 100, 100, 100},
                                 {SeatLevel::Eros, SeatLevel::Eros, SeatLevel::Eros, SeatLevel::Eros}, 128, 16, 3);
    LatePosition late;
    for (std::uint64_t seed = 5; !late.found; ++seed)
        table.PlayDeal(static_cast<long long>(seed), seed, &late);
    kebda::GameState& state = *late.found;
    kebda::Eros eros;
    kebda::KeptLines memo;
    const kebda::HandRow hand = state.Hands[state.Turn];
    for (auto _ : bench) {
        state.TrialPiles = state.Piles;
        benchmark::DoNotOptimize(eros.ChooseCard(state, memo, hand));
    }
}
BENCHMARK(ErosCardChoiceLate)->Unit(benchmark::kMillisecond);

// Its price of the start and opening card at the table's budget.
void ErosStartPrice(benchmark::State& bench)
{
    kebda::GameState state = Dealt(22);
    state.Starter = 2;
    kebda::Eros eros;
    kebda::KeptLines memo;
    for (auto _ : bench) {
        eros.PriceStart(state, memo, 2);
        benchmark::DoNotOptimize(state.StartPrice[2]);
    }
}
BENCHMARK(ErosStartPrice)->Unit(benchmark::kMillisecond);

void FlightFrame(benchmark::State& bench)
{
    TForm1& form = DealtWindow(bench.range(0));
    const QImage back = form.WindowCanvas().Image().copy();
    const QImage card = form.CardImages[20];
    int x = 578, y = 30;
    for (auto _ : bench) {
        view::FlightFrame(form.WindowCanvas(), back, card, x, y, 122, 120);
        if (x == 120 && y == 122) {
            x = 578;
            y = 30;
        }
    }
}
BENCHMARK(FlightFrame)->Apply(AtZooms);

void FullTablePaint(benchmark::State& bench)
{
    TForm1& form = DealtWindow(bench.range(0));
    const QRect all(QPoint(0, 0), form.ClientSize());
    for (auto _ : bench)
        form.RepaintNow(all);
}
BENCHMARK(FullTablePaint)->Apply(AtZooms);

// One step of a card drag: the pointer moves, the card follows over the table.
void DragStep(benchmark::State& bench)
{
    TForm1& form = DealtWindow(bench.range(0));
    form.S.Turn = 1;
    const QPoint grab(110 + 46 * 2 + 20, 380);
    // Pointer positions in table units, sent where the window shows them.
    auto send = [&form](QEvent::Type type, QPoint table, Qt::MouseButtons buttons) {
        const QPoint at = form.WidgetPoint(table);
        QMouseEvent event(type, at, form.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &event);
    };
    send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    send(QEvent::MouseMove, grab + QPoint(12, 0), Qt::LeftButton);
    if (form.S.DragIdle)
        bench.SkipWithError("the drag did not start");
    int step = 0;
    for (auto _ : bench) {
        ++step;
        send(QEvent::MouseMove, grab + QPoint(12 + step % 40, -(step % 30)), Qt::LeftButton);
    }
    send(QEvent::MouseButtonRelease, grab, Qt::NoButton);
}
BENCHMARK(DragStep)->Apply(AtZooms);

// The reference for the table paint: one plain copy of the whole canvas.
void WholeCanvasCopy(benchmark::State& bench)
{
    TForm1& form = DealtWindow(bench.range(0));
    const QImage back = form.WindowCanvas().Image().copy();
    const QRect all(QPoint(0, 0), form.ClientSize());
    for (auto _ : bench)
        form.WindowCanvas().CopyRect(all, back, all);
}
BENCHMARK(WholeCanvasCopy)->Apply(AtZooms);

// One step of dragging the window's corner around 200 %: the table fitted to the new size
// and the window painted, as the screen asks after a resize.
void ResizeStep(benchmark::State& bench)
{
    TForm1& form = DealtWindow(2);
    // Just above 200 %, where the table is drawn at 3× and reduced to the window.
    const QSize sizes[] = {{1280, 916}, {1290, 924}, {1300, 932}, {1290, 926}};
    form.resize(sizes[0]);
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : bench) {
        form.resize(sizes[++step % std::size(sizes)]);
        QCoreApplication::processEvents();
        form.repaint();
    }
    bench.counters["scale"] = form.Scale();
}
BENCHMARK(ResizeStep)->Unit(benchmark::kMillisecond);

// From nothing to the first painted window, with the zoom a former run left: the window,
// its controls, the pictures for the scale, the score file and the first paint.
void StartUp(benchmark::State& bench)
{
    static QTemporaryDir dir;
    std::filesystem::current_path(dir.path().toStdString());
    const double zoom = bench.range(0);
    for (auto _ : bench) {
        TForm1 form;
        form.ReportProblem = [](const QString&) {};
        form.resize((QSizeF(TForm1::ClientArea) * zoom).toSize());
        form.show();
        form.repaint();
        benchmark::DoNotOptimize(form.Initialized());
    }
}
BENCHMARK(StartUp)->ArgName("zoom")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
