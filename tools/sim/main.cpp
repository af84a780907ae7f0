// kebda-sim: plays deals headless with the game's own core and reports how they went.
#include "SimOptions.h"
#include "SimHonesty.h"
#include "SimReview.h"
#include "SimRun.h"

#include <QCoreApplication>

#include <iostream>
#include <stdexcept>

int main(int argc, char** argv)
{
    using namespace kebda::sim;
    // The history's database driver is a plugin, found through the application object.
    QCoreApplication app(argc, argv);
    SimOptions options;
    try {
        options = ParseOptions(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::cerr << "kebda-sim: " << error.what() << "\nTry 'kebda-sim --help'.\n";
        return 2;
    }
    if (options.help) {
        PrintHelp(std::cout);
        return 0;
    }
    if (options.honesty)
        return RunHonesty(options, std::cout, std::cerr);
    if (!options.reviewFile.empty())
        return RunReview(options, std::cout, std::cerr);
    return RunSimulation(options, std::cout, std::cerr);
}
