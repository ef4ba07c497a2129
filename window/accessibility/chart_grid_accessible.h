#pragma once
// What a screen reader finds in a chart: a table named "Characters" or
// "Attributes" of its 256 cells, row by row, each named by its value and
// what it shows ("code 201 ╔", "attribute 31: bright white on blue"), and
// each pressed as a click on it picks it.

namespace tilvern {

// Makes the accessibility layer describe every ChartGrid this way; safe to
// call more than once.
void install_chart_grid_accessibility();

} // namespace tilvern
