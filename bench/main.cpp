// The benchmark. It prints its figures as Markdown, and judges them, but never fails on them.
#include "controls/look.h"
#include "timing.h"
#include "warehouse.h"
#include "workbench.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

namespace {

// std::endl flushes, so each row shows up as soon as it is measured, even if a later measurement
// aborts the program.
void print_row(const QStringList& cells) {
    std::cout << "| " << cells.join(" | ").toStdString() << " |" << std::endl;
}

void print_headings(const QStringList& headings) {
    std::cout << '\n';
    print_row(headings + QStringList{"limit", "met"});
    // The first column is left-aligned for the action, and the last one for the verdict. With
    // three headings the "limit" and "met" columns make five: one left, three right, one left.
    print_row(QStringList{"---"} + QStringList(headings.size(), "---:") + QStringList{"---"});
}

/// The first figure is the one that is judged.
void print_result(const QString& action, const QList<double>& figures, double limit) {
    QStringList cells = {action};
    for (const double figure : figures + QList{limit})
        cells += QString::number(figure, 'f', 1);
    // The unrounded figure is compared, so 250.04 against a limit of 250 prints as 250.0 and still
    // gets a "no".
    print_row(cells << (figures.first() <= limit ? "yes" : "**no**"));
}

// The small warehouse's Workbench is a temporary that is gone before the large one is made, so the
// two programs never run side by side. Only the everyday actions need the small warehouse; its
// times are the yardstick for the large one.
void measure(const QString& small_directory, const QString& directory) {
    const Measurements on_small = Workbench(small_directory).everyday_actions();
    Workbench bench(directory);
    const Measurements everyday = bench.everyday_actions();

    print_headings({"large results", "ms", "floor"});
    for (const auto& [action, time, floor] : bench.large_results())
        print_result(action, {time, floor}, 2 * floor + 50);

    print_headings({"drawing and sorting", "ms"});
    for (const Measurement& result : bench.presentation())
        print_result(result.action, {result.time}, 250);

    print_headings({"everyday actions", "ms", "small warehouse"});
    // Both runs push the same actions in the same order, so one index serves both lists.
    for (size_t index = 0; index < everyday.size(); ++index) {
        const double small = on_small[index].time;
        // An action that takes 40 ms in the small warehouse may take 1.5 * 40 + 20 = 80 ms in the
        // large one.
        print_result(everyday[index].action, {everyday[index].time, small}, 1.5 * small + 20);
    }

    print_headings({"memory", "MiB"});
    // The peak covers the whole life of the process, the small warehouse included, so it has to be
    // read last.
    print_result("peak over all of these", {peak_memory_mib()}, 250);
}

} // namespace

int main(int argc, char* argv[]) {
    const QApplication qt(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == "generate") {
        generate_warehouse(arguments[3],
                           arguments[2] == "large" ? large_warehouse : small_warehouse);
    } else if (arguments.size() == 4 && arguments[1] == "measure") {
        set_up_look();
        measure(arguments[2], arguments[3]);
    } else {
        std::cerr << "usage: bench generate small|large DIRECTORY\n"
                     "       bench measure SMALL-DIRECTORY DIRECTORY\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
