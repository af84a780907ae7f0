#pragma once

#include "app/Form1.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

// A game window started in a fresh directory of its own, with no pauses and no dialogs.
class WindowFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previousDir = std::filesystem::current_path();
        std::filesystem::current_path(dir.path().toStdString());
    }

    void TearDown() override
    {
        form.reset();
        std::filesystem::current_path(previousDir);
    }

    // Builds the window and runs its start-up, as showing it does.
    TForm1& Open(std::uint64_t seed = 1)
    {
        form = std::make_unique<TForm1>();
        form->ReportProblem = [this](const QString& text) { problems << text; };
        form->FlightPaceMicroseconds = 0;
        form->DealSeed = [seed] { return seed; };
        form->show();
        return *form;
    }

    std::filesystem::path ScoreFile() const { return std::filesystem::path(dir.path().toStdString()) / "Kebda.txt"; }

    QTemporaryDir dir;
    std::filesystem::path previousDir;
    std::unique_ptr<TForm1> form;
    QStringList problems;
};
