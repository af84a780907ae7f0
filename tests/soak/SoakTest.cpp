#include "RandomInput.h"
#include "SamplePictures.h"
#include "TableInvariants.h"
#include "WindowFixture.h"

#include <QSettings>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>

namespace {

// KEBDA_SOAK_EVENTS sets the stream's length, KEBDA_SOAK_SEED its seed; KEBDA_SOAK_TRACE=1
// prints every event, for a stream that ends in a crash.
long long Setting(const char* name, long long otherwise)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoll(value) : otherwise;
}

// QTest warns of each click a disabled control ignores, and the offscreen platform of each
// raise of the help window; both belong to the stream.
QtMessageHandler passOn = nullptr;
void QuietAboutExpectedNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("not accepted by receiving widget")) &&
        !message.contains(QLatin1String("does not support raise()")))
        passOn(type, context, message);
}

std::string Lines(const std::deque<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "  " + line + "\n";
    return text;
}

} // namespace

class Soak : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        passOn = qInstallMessageHandler(QuietAboutExpectedNotices);
    }
    void TearDown() override
    {
        qInstallMessageHandler(passOn);
        WindowFixture::TearDown();
    }

    // Sends the open window `events` random events, checking every rule after each.
    void Stream(TForm1& f, long long events);
};

void Soak::Stream(TForm1& f, long long events)
{
    const auto seed = static_cast<std::uint64_t>(Setting("KEBDA_SOAK_SEED", 1));
    const bool trace = Setting("KEBDA_SOAK_TRACE", 0) != 0;
    std::cout << "soak: " << events << " events, seed " << seed << std::endl;

    std::mt19937_64 shuffles(seed);
    long long deals = 0;
    f.DealSeed = [&] {
        ++deals;
        return shuffles();
    };
    RandomInput input(f, seed, MakeSamplePictures(dir.filePath(QStringLiteral("pictures")), seed));
    TableInvariants invariants(ScoreFile());
    std::deque<std::string> recent;

    const auto started = std::chrono::steady_clock::now();
    for (long long n = 1; n <= events; ++n) {
        const long long dealsBefore = deals;
        const InputEvent event = input.Next();
        if (trace)
            std::cout << n << ": " << event.what << std::endl;
        recent.push_back(event.what);
        if (recent.size() > 15)
            recent.pop_front();
        std::optional<std::string> fault = invariants.Check(f, deals != dealsBefore, event.tick);
        if (!fault && !problems.isEmpty())
            fault = "a problem was reported: " + problems.first().toStdString();
        ASSERT_FALSE(fault) << "seed " << seed << ", event " << n << ": " << *fault << "\nthe last events:\n"
                            << Lines(recent);
        if (n % 10000 == 0)
            std::cout << "soak: " << n << " events" << std::endl;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::cout << "soak: " << events << " events, " << deals << " deals in " << took.count() << " s" << std::endl;
}

TEST_F(Soak, EveryRuleHoldsAfterEveryRandomEvent)
{
    Stream(Open(), Setting("KEBDA_SOAK_EVENTS", 10000));
}

// The stronger computer players chosen in the preferences, for one test.
struct StrongerPlayersChosen {
    StrongerPlayersChosen() { QSettings().setValue(key, QStringLiteral("eros")); }
    ~StrongerPlayersChosen() { QSettings().remove(key); }
    const QString key = QStringLiteral("players/level");
};

// The same with the stronger players, a shorter stream: each of their moves thinks.
TEST_F(Soak, EveryRuleHoldsWithTheStrongerPlayers)
{
    const StrongerPlayersChosen chosen;
    TForm1& f = Open();
    ASSERT_TRUE(f.windowTitle().contains(QStringLiteral("Erős"))) << f.windowTitle().toStdString();
    Stream(f, Setting("KEBDA_SOAK_STRONG_EVENTS", 2000));
}

