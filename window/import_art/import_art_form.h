#pragma once
// The import window, "Tilvern - import art", laid out from
// import_art_layout.h: the art in PC text mode, scrolled when larger than
// its place; a line naming its format, its size in cells and what its SAUCE
// record says of it; and the boxes that say which art cell goes to which
// screen cell and how many of the art's columns and rows to take (all of
// them at first), the cells that will be taken outlined as they change. Width,
// for binary text alone, reads the file again at that many cells a row.
// "Import" is refused, and the box says why beside it, while a box holds no
// whole number in its range. The window only chooses; the import is the
// caller's.

#include "art_files/import_boxes.h"
#include "formats/art.h"
#include "formats/screen_art.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace tilvern {

class ArtPictureView;

// The art's cell that goes to the screen's cell, and how many columns and
// rows from it: what Import takes.
struct ArtPlacement {
    CellPosition from;
    CellPosition to;
    CellCount most;
};

class ImportArtForm : public QDialog {
    Q_OBJECT

  public:
    // The art read from the file's bytes, which are kept to be read again
    // at another width.
    ImportArtForm(QWidget* parent, std::vector<std::uint8_t> file, Art art);

    QScrollArea* const picture_area;
    ArtPictureView* const picture;
    QLabel* const art_label;
    QLineEdit* const from_column_box;
    QLineEdit* const from_row_box;
    QLineEdit* const to_column_box;
    QLineEdit* const to_row_box;
    QLineEdit* const width_box;
    QLineEdit* const columns_box;
    QLineEdit* const rows_box;
    QLabel* const from_column_why;
    QLabel* const from_row_why;
    QLabel* const to_column_why;
    QLabel* const to_row_why;
    QLabel* const width_why;
    QLabel* const columns_why;
    QLabel* const rows_why;
    QPushButton* const import_button;
    QPushButton* const cancel_button;

    // The art as shown, read at the width last given for binary text.
    const Art& art() const { return *art_; }
    // What the boxes say; nothing while one of them is refused.
    std::optional<ArtPlacement> placement() const;

  private:
    void read_again_at_width();
    void show_art();
    void check_boxes();

    std::vector<std::uint8_t> file_;
    std::shared_ptr<const Art> art_;
};

// What the window's line says of the art: its format, its size in cells,
// and the title, author and group its SAUCE record gives.
QString art_description(const Art& art);

} // namespace tilvern
