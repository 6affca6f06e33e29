#pragma once

#include "core/titleblock.h"

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPicture>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <span>

class QPagedPaintDevice;

// The sheet's title in the language in use: "梁のたわみ計算書".
QString CalculationSheetTitle();
// The title of a sheet that checks the member by its allowable stresses.
QString MemberCheckSheetTitle();

// One line of a section: the quantity, how it was worked out with the numbers put in (empty for
// an input), the result as the window shows it and its unit.
struct SheetRow {
    QString label;
    QString formula;
    QString value;
    QString unit;
};

// A picture stretched to the proportions of aspect, as the window's display box stretches it
// (480 × 333 for the load diagram and the section picture).
struct SheetFigure {
    QString caption;
    QPicture picture;
    QSizeF aspect;
};

// A table of texts, one line a row under a line of headings, its columns as wide as their texts
// need in proportion to the room: the ratios of a beam list, one beam a row.
struct SheetTable {
    QStringList headings;
    QList<QStringList> rows;
};

// A numbered section ("1 条件"): its rows, then its table, then its notes (the verdict, whether
// Euler's formula applies), then its figures, two to a line.
struct SheetSection {
    QString heading;
    QList<SheetRow> rows;
    QStringList notes;
    QList<SheetFigure> figures;
    SheetTable table {}; // last, as few sections have one
};

struct CalculationSheet {
    QString title = CalculationSheetTitle();
    QString standards; // the line under the title: what the check follows; empty for none
    TitleBlock titleBlock;
    // The 設計条件 of the title block beside its 用途: the load term checked ("長期") and the
    // supports in words ("両端ピン支持"); empty for none.
    QString loadTerm;
    QString supports;
    QString program;
    QString version;
    QString dateTime; // the day it was made: its one date, in 作成日 unless the designer typed one
    QString resultFile; // empty when the calculation was neither loaded nor saved
    QList<SheetSection> sections;
};

// A number the way the sheet writes it: every number in exponent form in the text ("7.9E-06")
// becomes ×10ⁿ ("7.9×10⁻⁶"); the rest of the text stays.
QString SheetNumberText(const QString &text);

// Portrait, with the sheet's margins (the wider one on the left, for binding).
QPageLayout CalculationSheetLayout(const QPageSize &size = QPageSize(QPageSize::A4));

// The width, in millimetres, a figure is printed at on an A4 sheet, two to a line: what a
// figure's text must be sized by to stay legible.
double SheetFigureWidthMm();

// How many characters the field of the title block may hold: as many full-width characters as
// its box on an A4 sheet takes in the lines the sheet gives it. 用途 has the first line of
// 設計条件 after its name, the load term and the supports the lines after.
qsizetype TitleBlockFieldLength(QString TitleBlock::*field);

// Gives the device the layout, lays the sheet out on its pages and paints them: the title block
// on the first page, the title with 件名 and 部材符号 atop the others, and on every page a footer
// of 件名 and 部材符号 and the page as "1 / 2"; the same drawing for a printer and for a PDF.
// The header and the footer are a line each, the title block's texts a few lines in their boxes:
// a longer text ends in "…", and the title block says which it cut. Returns why nothing was
// painted, or an empty text: the device cannot be painted on, or a part of the calculation
// would not fit on a page (its body left smaller than a row, or a block taller than the body).
QString PaintCalculationSheet(
    QPagedPaintDevice &device, const QPageLayout &layout, const CalculationSheet &sheet);
// The sheets one after another, each from a new page with its own title block and header, the
// pages counted over them all ("3 / 7"); nothing painted when one of them is refused.
QString PaintCalculationSheets(
    QPagedPaintDevice &device, const QPageLayout &layout, std::span<const CalculationSheet> sheets);

// Writes the sheet as an A4 PDF through a temporary file beside path, so a failed write leaves
// an earlier file as it was. Returns the reason of a failure, or an empty text.
QString WriteCalculationSheetPdf(const QString &path, const CalculationSheet &sheet);
// The sheets in one PDF as PaintCalculationSheets paints them, written as the one sheet is.
QString WriteCalculationSheetsPdf(const QString &path, std::span<const CalculationSheet> sheets);
