#include "io/calculationsheet.h"

#include "core/messages.h"
#include "io/sheetnotation.h"
#include "io/wholefile.h"

#include "assets/japanesefont.h"
#include "assets/stretch.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace {

// Millimetres; the wider left margin leaves room for binding.
const QMarginsF SheetMargins(20, 15, 15, 12);

// Type sizes in points.
constexpr double TitlePoints = 16;
constexpr double HeadingPoints = 11;
constexpr double BodyPoints = 9;
constexpr double SmallPoints = 8;

// The columns of a row, in millimetres; the formula takes what the others leave.
constexpr double IndentMm = 4;
constexpr double LabelMm = 46;
constexpr double ValueMm = 32;
constexpr double UnitMm = 16;
constexpr double GapMm = 3;
constexpr double RowPaddingMm = 1;

// The title block: its label column, the 部材符号 cell, the signature boxes and their height.
constexpr double CellLabelMm = 22;
constexpr double MemberMarkMm = 30;
constexpr double SignatureMm = 28;
constexpr double SignatureHeightMm = 12;
constexpr double CellPaddingMm = 1.2;

// The lines a text may fill in its box before the rest is cut with "…". 設計条件 holds 用途 on
// its first line and the load term and the supports after it; the header and the footer hold a
// line each.
constexpr qsizetype SubjectLines = 2;
constexpr qsizetype MemberMarkLines = 2;
constexpr qsizetype ConditionLines = 3;
constexpr qsizetype SignatureLines = 2;
constexpr qsizetype ResultFileLines = 4;

// A full-width character is one em, the type size, wide (JIS X 4051, 全角).
constexpr double FullWidthMm = BodyPoints / 72 * 25.4;

constexpr double FigureGapMm = 6;
constexpr double FigureMaxHeightMm = 80; // a tall picture still leaves room on the page
constexpr int FiguresPerLine = 2;

// Rule widths in points.
constexpr double TitleRulePoints = 0.6;
constexpr double ThinRulePoints = 0.3;
constexpr double RowRulePoints = 0.2;

const QColor RowRuleColour(160, 160, 160);

// The spans of a text that a line must not break: "強軸まわり", "ウェブ軸まわり", with the word
// before まわり, which a Japanese line would otherwise break anywhere in.
QList<std::pair<qsizetype, qsizetype>> KeptTogether(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[\\p{Han}\\p{Katakana}ー]{0,6}まわり"));
    QList<std::pair<qsizetype, qsizetype>> spans;
    for (const QRegularExpressionMatch &m : word.globalMatch(text))
        spans.append({m.capturedStart(), m.capturedEnd()});
    return spans;
}

// The width of each figure of a line across a text width.
double FigureCellWidthMm(double textWidthMm)
{
    return (textWidthMm - IndentMm - (FiguresPerLine - 1) * FigureGapMm) / FiguresPerLine;
}

// The title block's boxes across a text width: 件名 takes what the two labels and the box of
// 部材符号 leave, 設計条件 what its label leaves.
double SubjectCellMm(double textWidthMm)
{
    return textWidthMm - 2 * CellLabelMm - MemberMarkMm;
}

double ConditionCellMm(double textWidthMm)
{
    return textWidthMm - CellLabelMm;
}

// A part of 設計条件 as it reads: "用途: 倉庫".
QString Condition(const QString &name, const QString &value)
{
    return name + QStringLiteral(": ") + value;
}

struct Text {
    std::unique_ptr<QTextLayout> layout;
    QPointF at;
    bool cut = false; // ends in "…" in place of what did not fit
};

struct Rule {
    QLineF line;
    double width;
    QColor colour;
};

struct Figure {
    const QPicture *picture;
    QRectF box;
};

// What goes onto a page as one piece: a title, a heading, a row, a note or a line of figures.
struct Block {
    QString part; // its section's heading, or the title block: what a refusal names
    double spaceBefore = 0; // dropped at the top of a page
    double height = 0;
    bool keepWithNext = false;
    // a table's row: the block of the table's headings, which a page that the row starts repeats
    std::optional<std::size_t> headings;
    std::vector<Text> texts;
    std::vector<Rule> rules;
    std::vector<Figure> figures;
};

struct Placed {
    const Block *block;
    double top;
};

using Page = std::vector<Placed>;

// Lays the sheet out in device pixels on the pages of one device, measuring with its fonts.
class Composer {
public:
    Composer(QPaintDevice &device, const CalculationSheet &sheet)
        : m_device(device)
        , m_dotsPerInch(device.logicalDpiY())
        , m_width(device.width())
        , m_family(JapaneseGothicFamily())
    {
        // the header and the footer first: the body is what they leave of a page
        m_continuationHeader = continuationHeader(sheet);
        const QFont small = font(SmallPoints);
        m_footer = text(running(sheet.titleBlock, small, m_width / 3), small, {}, m_width / 3,
            Qt::AlignLeft, 1);
        m_footerHeight = std::max(m_footer.layout->boundingRect().height(),
                             pageNumber(1, 1).layout->boundingRect().height())
            + mm(3);
        const double body = device.height() - m_footerHeight;
        // more lines than the first page's body takes in the smallest type never fit on a page
        m_pageLines = std::max(
            qsizetype(1), qsizetype(body / QFontMetricsF(small, &m_device).lineSpacing()) + 1);

        m_blocks.push_back(titleBlock(sheet));
        for (const SheetSection &section : sheet.sections) {
            const qsizetype first = qsizetype(m_blocks.size());
            m_blocks.push_back(headingBlock(section.heading));
            for (const SheetRow &row : section.rows)
                m_blocks.push_back(rowBlock(row));
            addTable(section.table);
            for (qsizetype i = 0; i < section.notes.size(); ++i)
                m_blocks.push_back(noteBlock(section.notes.at(i), i == 0));
            for (qsizetype i = 0; i < section.figures.size(); i += FiguresPerLine) {
                const qsizetype count
                    = std::min<qsizetype>(FiguresPerLine, section.figures.size() - i);
                m_blocks.push_back(figureLine(std::span(section.figures).subspan(i, count)));
            }
            for (auto block = m_blocks.begin() + first; block != m_blocks.end(); ++block)
                block->part = section.heading;
        }
        paginate(body);
        m_refusal = refusal(body, rowBlock({QStringLiteral("0"), {}, {}, {}}).height);
    }

    qsizetype pageCount() const { return qsizetype(m_pages.size()); }

    // Why the sheet cannot be painted without losing a part of its calculation; empty when it
    // can.
    const QString &refusal() const { return m_refusal; }

    // The page of this sheet at index, numbered as the document's page number of total.
    void paintPage(QPainter &painter, qsizetype index, qsizetype number, qsizetype total) const
    {
        if (index > 0)
            paintBlock(painter, m_continuationHeader, 0);
        for (const Placed &placed : m_pages[index])
            paintBlock(painter, *placed.block, placed.top);
        painter.setPen(Qt::black);
        // 件名 and 部材符号 at the left, the page in the middle, each a third of the width; the
        // date stands once, in the title block
        const Text page = pageNumber(number, total);
        for (const Text *part : {&m_footer, &page})
            part->layout->draw(&painter,
                part->at + QPointF(0, m_device.height() - part->layout->boundingRect().height()));
    }

private:
    double mm(double millimetres) const { return millimetres / 25.4 * m_dotsPerInch; }
    double points(double pt) const { return pt / 72 * m_dotsPerInch; }

    QFont font(double pointSize, bool bold = false) const
    {
        QFont font(m_family);
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(pointSize);
        font.setBold(bold);
        return font;
    }

    // Wraps at spaces where it can and anywhere where it must, so no text is wider than width;
    // never inside a word that reads as one (KeptTogether). A text that needs more than maxLines
    // lines (0: as many as a page holds) ends its last in "…", and what follows is never laid
    // out: each line of a word without spaces is laid out to the word's end, so laying out
    // lines that no box shows takes time growing with the square of the text.
    Text text(const QString &content, const QFont &font, QPointF at, double width,
        Qt::Alignment alignment = Qt::AlignLeft, qsizetype maxLines = 0) const
    {
        const qsizetype lines = maxLines > 0 ? maxLines : m_pageLines;
        Wrapped wrapped = wrap(content, font, width, alignment, lines);
        if (wrapped.end == content.size())
            return {std::move(wrapped.layout), at};
        // the last line's words with "…" after them, cut further where they do not leave it
        // room
        QString last = content.mid(wrapped.lastLine, wrapped.end - wrapped.lastLine);
        while (!last.isEmpty() && last.back().isSpace())
            last.chop(1);
        const QString shortened = content.left(wrapped.lastLine)
            + QFontMetricsF(font, &m_device)
                  .elidedText(last + QStringLiteral("…"), Qt::ElideRight, width);
        return {std::move(wrap(shortened, font, width, alignment, lines).layout), at, true};
    }

    struct Wrapped {
        std::unique_ptr<QTextLayout> layout;
        qsizetype lastLine = 0; // where the last line laid out begins
        qsizetype end = 0; // and where it ends: the text's size when it holds the whole
    };

    Wrapped wrap(const QString &content, const QFont &font, double width, Qt::Alignment alignment,
        qsizetype maxLines) const
    {
        Wrapped wrapped {std::make_unique<QTextLayout>(content, font, &m_device)};
        QTextLayout &layout = *wrapped.layout;
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        const QList<std::pair<qsizetype, qsizetype>> kept = KeptTogether(content);
        layout.beginLayout();
        double y = 0;
        for (qsizetype count = 0; count < maxLines; ++count) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            const qsizetype start = line.textStart();
            const qsizetype end = start + line.textLength();
            for (const auto &[from, to] : kept) {
                if (from > start && from < end && end < to) {
                    line.setNumColumns(int(from - start), width); // the word starts the next line
                    break;
                }
            }
            line.setPosition(QPointF(0, y));
            y += line.height();
            wrapped.lastLine = start;
            wrapped.end = start + line.textLength();
        }
        layout.endLayout();
        return wrapped;
    }

    // 件名 and 部材符号 for one line of width: 件名 is cut first, so that 部材符号 stays whole
    // while it can.
    QString running(const TitleBlock &t, const QFont &font, double width) const
    {
        static const QRegularExpression visible(QStringLiteral("\\S"));
        const QString separator = QStringLiteral("　");
        const QString mark
            = t.memberMark.contains(visible) ? line(t.memberMark, font, width) : QString();
        const double markWidth = mark.isEmpty()
            ? 0
            : QFontMetricsF(font, &m_device).horizontalAdvance(separator + mark);
        const double room = width - markWidth;
        const QString subject
            = room > 0 && t.subject.contains(visible) ? line(t.subject, font, room) : QString();
        return QStringList {subject, mark}.filter(visible).join(separator);
    }

    // The text as it stands on one line of width, cut with "…" when it is wider.
    QString line(const QString &content, const QFont &font, double width) const
    {
        return text(content, font, {}, width, Qt::AlignLeft, 1).layout->text();
    }

    Text pageNumber(qsizetype number, qsizetype total) const
    {
        const double third = m_width / 3;
        return text(QStringLiteral("%1 / %2").arg(number).arg(total), font(SmallPoints), {third, 0},
            third, Qt::AlignHCenter, 1);
    }

    // Adds the text to the block and returns its bottom edge.
    double add(Block &block, Text &&item) const
    {
        const double bottom = item.at.y() + item.layout->boundingRect().height();
        block.texts.push_back(std::move(item));
        return bottom;
    }

    Rule rule(double y, double widthPoints, const QColor &colour = Qt::black) const
    {
        return {QLineF(0, y, m_width, y), points(widthPoints), colour};
    }

    Block titleBlock(const CalculationSheet &sheet) const
    {
        Block block;
        block.part = Messages::SheetTitleBlockPart();
        QStringList cut; // the boxes whose text ends in "…"
        double y
            = add(block, text(sheet.title, font(TitlePoints, true), {}, m_width, Qt::AlignHCenter));
        if (!sheet.standards.isEmpty())
            y = add(block,
                text(
                    sheet.standards, font(SmallPoints), {0, y + mm(1)}, m_width, Qt::AlignHCenter));
        y = titleBoxes(block, sheet, y + mm(3), cut);
        y += mm(3);

        QList<std::pair<QString, QString>> lines {
            {SheetLabel(SheetText::Program), sheet.program + u' ' + sheet.version}};
        if (!sheet.resultFile.isEmpty())
            lines.append({SheetLabel(SheetText::ResultFile), sheet.resultFile});
        const double labelWidth = mm(22);
        const double valueWidth = mm(55);
        const double left = m_width - labelWidth - valueWidth;
        for (const auto &[label, value] : lines) {
            const double labelBottom
                = add(block, text(label, font(BodyPoints), {left, y}, labelWidth));
            Text valueText = text(value, font(BodyPoints), {left + labelWidth, y}, valueWidth,
                Qt::AlignLeft, ResultFileLines);
            if (valueText.cut)
                cut.append(label);
            y = std::max(labelBottom, add(block, std::move(valueText)));
        }
        if (!cut.isEmpty())
            y = add(block,
                text(Messages::SheetTitleShortened().arg(
                         cut.join(SheetLabel(SheetText::TermSeparator))),
                    font(BodyPoints), {0, y + mm(1.5)}, m_width));
        y += mm(1.5);
        block.rules.push_back(rule(y, TitleRulePoints));
        block.height = y + points(TitleRulePoints);
        return block;
    }

    // A framed box of the title block: its text, its width, the lines the text may fill (0: as
    // many as it takes) and the name a cut text is reported by.
    struct Cell {
        QString content;
        double width;
        qsizetype lines = 0;
        QString name;
    };

    // A line of framed cells from y, as high as its tallest text and at least minimumHeight;
    // notes in cut the cells whose text had to be cut. Returns the line's bottom edge.
    double cellLine(Block &block, double y, double left, std::span<const Cell> cells,
        QStringList &cut, double minimumHeight = 0) const
    {
        const double padding = mm(CellPaddingMm);
        double bottom = y + minimumHeight;
        double x = left;
        for (const Cell &cell : cells) {
            Text item = text(cell.content, font(BodyPoints), {x + padding, y + padding},
                cell.width - 2 * padding, Qt::AlignLeft, cell.lines);
            if (item.cut)
                cut.append(cell.name);
            bottom = std::max(bottom, add(block, std::move(item)) + padding);
            x += cell.width;
        }
        const auto line = [&](QPointF from, QPointF to) {
            block.rules.push_back({QLineF(from, to), points(ThinRulePoints), Qt::black});
        };
        line({left, y}, {x, y});
        line({left, bottom}, {x, bottom});
        double edge = left;
        line({edge, y}, {edge, bottom});
        for (const Cell &cell : cells) {
            edge += cell.width;
            line({edge, y}, {edge, bottom});
        }
        return bottom;
    }

    // 件名 and 部材符号, 設計条件, then the boxes the designer, the checker and the approver
    // sign, with 作成日, at the right.
    double titleBoxes(Block &block, const CalculationSheet &sheet, double y, QStringList &cut) const
    {
        const TitleBlock &t = sheet.titleBlock;
        const double label = mm(CellLabelMm);
        const double mark = mm(MemberMarkMm);
        const auto caption = [](const QString &name, double width) -> Cell {
            return {name, width, 0, {}};
        };
        const Cell subjectLine[] {caption(SheetLabel(SheetText::Subject), label),
            {t.subject, mm(SubjectCellMm(m_width / mm(1))), SubjectLines,
                SheetLabel(SheetText::Subject)},
            caption(SheetLabel(SheetText::MemberMark), label),
            {t.memberMark, mark, MemberMarkLines, SheetLabel(SheetText::MemberMark)}};
        y = cellLine(block, y, 0, subjectLine, cut);
        QStringList conditions;
        const std::pair<QString, QString> parts[] {{SheetLabel(SheetText::Use), t.use},
            {SheetLabel(SheetText::LoadTerm), sheet.loadTerm},
            {SheetLabel(SheetText::SupportConditions), sheet.supports}};
        for (const auto &[name, value] : parts) {
            if (!value.trimmed().isEmpty())
                conditions.append(Condition(name, value));
        }
        const Cell conditionLine[] {caption(SheetLabel(SheetText::DesignConditions), label),
            {conditions.join(QStringLiteral("　")), mm(ConditionCellMm(m_width / mm(1))),
                ConditionLines, SheetLabel(SheetText::DesignConditions)}};
        y = cellLine(block, y, 0, conditionLine, cut);

        const double box = mm(SignatureMm);
        const double left = m_width - 4 * box;
        const QString date = t.date.trimmed().isEmpty() ? sheet.dateTime : t.date;
        const std::pair<QString, QString> signatures[] {{SheetLabel(SheetText::Made), date},
            {SheetLabel(SheetText::Designer), t.designer},
            {SheetLabel(SheetText::Checker), t.checker},
            {SheetLabel(SheetText::Approver), t.approver}};
        std::vector<Cell> names, signed_;
        for (const auto &[name, content] : signatures) {
            names.push_back(caption(name, box));
            signed_.push_back({content, box, SignatureLines, name});
        }
        y = cellLine(block, y + mm(2), left, names, cut);
        return cellLine(block, y, left, signed_, cut, mm(SignatureHeightMm));
    }

    // The title at the left and 件名 with 部材符号 at the right, a line each.
    Block continuationHeader(const CalculationSheet &sheet) const
    {
        const QFont small = font(SmallPoints);
        const double half = m_width / 2;
        Block block;
        double y = add(block, text(sheet.title, small, {}, half, Qt::AlignLeft, 1));
        y = std::max(y,
            add(block,
                text(running(sheet.titleBlock, small, half), small, {half, 0}, half, Qt::AlignRight,
                    1)));
        y += mm(1);
        block.rules.push_back(rule(y, ThinRulePoints));
        block.height = y + mm(4);
        return block;
    }

    Block headingBlock(const QString &heading) const
    {
        Block block;
        block.spaceBefore = mm(6);
        block.keepWithNext = true;
        double y = add(block, text(heading, font(HeadingPoints, true), {}, m_width));
        y += mm(1);
        block.rules.push_back(rule(y, ThinRulePoints));
        block.height = y + mm(0.5);
        return block;
    }

    Block rowBlock(const SheetRow &row) const
    {
        const double gap = mm(GapMm);
        const double labelX = mm(IndentMm);
        const double formulaX = labelX + mm(LabelMm) + gap;
        const double unitX = m_width - mm(UnitMm);
        const double valueX = unitX - mm(1.5) - mm(ValueMm);
        const double formulaWidth = valueX - gap - formulaX;
        const double top = mm(RowPaddingMm);
        const QFont body = font(BodyPoints);

        Block block;
        double bottom = add(block, text(row.label, body, {labelX, top}, mm(LabelMm)));
        if (!row.formula.isEmpty())
            bottom = std::max(bottom,
                add(block,
                    text(SheetNumberText(row.formula), body, {formulaX, top}, formulaWidth)));
        bottom = std::max(bottom,
            add(block,
                text(
                    SheetNumberText(row.value), body, {valueX, top}, mm(ValueMm), Qt::AlignRight)));
        bottom = std::max(bottom, add(block, text(row.unit, body, {unitX, top}, mm(UnitMm))));
        block.height = bottom + mm(RowPaddingMm);
        block.rules.push_back(rule(block.height, RowRulePoints, RowRuleColour));
        block.rules.back().line.setP1({labelX, block.height});
        return block;
    }

    // The table's lines, its headings in bold kept with its first row: each column as wide as its
    // widest text, but no wider than a third of the room, so that one long text (a reason) still
    // leaves the others their room; then all of them scaled to fill it.
    void addTable(const SheetTable &table)
    {
        if (table.headings.isEmpty())
            return;
        const QFont body = font(SmallPoints);
        const QFont bold = font(SmallPoints, true);
        const double room = m_width - mm(IndentMm);
        const double padding = mm(CellPaddingMm);
        std::vector<double> widths(std::size_t(table.headings.size()), 0);
        const auto measure = [&](const QStringList &cells, const QFont &f) {
            const QFontMetricsF metrics(f, &m_device);
            for (std::size_t c = 0; c < widths.size() && qsizetype(c) < cells.size(); ++c)
                widths[c] = std::max(widths[c],
                    std::min(
                        room / 3, metrics.horizontalAdvance(cells[qsizetype(c)]) + 2 * padding));
        };
        measure(table.headings, bold);
        for (const QStringList &row : table.rows)
            measure(row, body);
        double total = 0;
        for (const double w : widths)
            total += w;
        for (double &w : widths)
            w *= room / total;
        const std::size_t headings = m_blocks.size();
        m_blocks.push_back(tableLine(table.headings, widths, bold));
        m_blocks.back().keepWithNext = true;
        for (const QStringList &row : table.rows) {
            m_blocks.push_back(tableLine(row, widths, body));
            m_blocks.back().headings = headings;
        }
    }

    Block tableLine(
        const QStringList &cells, std::span<const double> widths, const QFont &cellFont) const
    {
        const double padding = mm(CellPaddingMm);
        const double top = mm(RowPaddingMm);
        Block block;
        double x = mm(IndentMm);
        double bottom = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const QString cell = qsizetype(c) < cells.size() ? cells[qsizetype(c)] : QString();
            bottom = std::max(bottom,
                add(block, text(cell, cellFont, {x + padding, top}, widths[c] - 2 * padding)));
            x += widths[c];
        }
        block.height = bottom + top;
        block.rules.push_back(rule(block.height, RowRulePoints, RowRuleColour));
        block.rules.back().line.setP1({mm(IndentMm), block.height});
        return block;
    }

    Block noteBlock(const QString &note, bool first) const
    {
        Block block;
        block.spaceBefore = first ? mm(2) : mm(0.5);
        block.height
            = add(block, text(note, font(BodyPoints), {mm(IndentMm), 0}, m_width - mm(IndentMm)));
        return block;
    }

    Block figureLine(std::span<const SheetFigure> figures) const
    {
        const double gap = mm(FigureGapMm);
        const double cellWidth = mm(FigureCellWidthMm(m_width / mm(1)));
        const auto cellX
            = [&](std::size_t i) { return mm(IndentMm) + double(i) * (cellWidth + gap); };
        Block block;
        block.spaceBefore = mm(4);
        double pictureHeight = 0;
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const SheetFigure &figure = figures[i];
            const QSizeF aspect = figure.aspect.isEmpty()
                ? QSizeF(figure.picture.boundingRect().size())
                : figure.aspect;
            QSizeF size(
                cellWidth, aspect.isEmpty() ? 0 : cellWidth * aspect.height() / aspect.width());
            if (size.height() > mm(FigureMaxHeightMm))
                size = QSizeF(mm(FigureMaxHeightMm) * aspect.width() / aspect.height(),
                    mm(FigureMaxHeightMm));
            block.figures.push_back({&figure.picture,
                QRectF(QPointF(cellX(i) + (cellWidth - size.width()) / 2, 0), size)});
            pictureHeight = std::max(pictureHeight, size.height());
        }
        // the captions on one line under the tallest picture
        double bottom = pictureHeight;
        for (std::size_t i = 0; i < figures.size(); ++i)
            bottom = std::max(bottom,
                add(block,
                    text(figures[i].caption, font(SmallPoints), {cellX(i), pictureHeight + mm(1.5)},
                        cellWidth, Qt::AlignHCenter)));
        block.height = bottom;
        return block;
    }

    // A block that does not fit below the last one above bottom starts a new page, taking along
    // the blocks it is kept with, so a heading never ends a page; a table's row that starts one
    // has its table's headings repeated above it.
    void paginate(double bottom)
    {
        m_pages.emplace_back();
        double y = 0;
        for (std::size_t i = 0; i < m_blocks.size(); ++i) {
            double needed = m_blocks[i].spaceBefore + m_blocks[i].height;
            for (std::size_t j = i; m_blocks[j].keepWithNext && j + 1 < m_blocks.size(); ++j)
                needed += m_blocks[j + 1].spaceBefore + m_blocks[j + 1].height;
            if (!m_pages.back().empty() && y + needed > bottom) {
                m_pages.emplace_back();
                y = m_continuationHeader.height;
                if (const std::optional<std::size_t> headings = m_blocks[i].headings) {
                    m_pages.back().push_back({&m_blocks[*headings], y});
                    y += m_blocks[*headings].height;
                }
            }
            const double top = m_pages.back().empty() ? y : y + m_blocks[i].spaceBefore;
            m_pages.back().push_back({&m_blocks[i], top});
            y = top + m_blocks[i].height;
        }
    }

    // A page whose body, between the header and bottom, is lower than a row of rowHeight, or a
    // block that starts a page and still reaches below bottom, would lose a part of the sheet.
    QString refusal(double bottom, double rowHeight) const
    {
        if (bottom - m_continuationHeader.height < rowHeight)
            return Messages::SheetNoRoom();
        for (const Page &page : m_pages) {
            for (const Placed &placed : page) {
                if (placed.top + placed.block->height > bottom)
                    return Messages::SheetPartTooTall().arg(placed.block->part);
            }
        }
        return {};
    }

    void paintBlock(QPainter &painter, const Block &block, double top) const
    {
        painter.setPen(Qt::black); // QTextLayout draws in the painter's pen
        for (const Text &item : block.texts)
            item.layout->draw(&painter, item.at + QPointF(0, top));
        for (const Rule &item : block.rules) {
            painter.setPen(QPen(item.colour, item.width));
            painter.drawLine(item.line.translated(0, top));
        }
        for (const Figure &figure : block.figures) {
            const QRectF box = figure.box.translated(0, top);
            DrawStretched(painter, *figure.picture, box);
            painter.setPen(QPen(Qt::black, points(ThinRulePoints)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
        }
    }

    QPaintDevice &m_device;
    double m_dotsPerInch;
    double m_width;
    QString m_family;
    Block m_continuationHeader;
    Text m_footer; // 件名 and 部材符号 at the foot of each page
    double m_footerHeight = 0;
    qsizetype m_pageLines = 1;
    std::vector<Block> m_blocks;
    std::vector<Page> m_pages;
    QString m_refusal;
};

} // namespace

QString CalculationSheetTitle()
{
    return SheetLabel(SheetText::SheetTitle);
}

QString MemberCheckSheetTitle()
{
    return SheetLabel(SheetText::MemberCheckTitle);
}

QString SheetNumberText(const QString &text)
{
    // the exponent form of NumberText::fromDouble: a mantissa, "E", a sign and the digits
    static const QRegularExpression exponentForm(QStringLiteral("(\\d+(?:\\.\\d+)?)E([+-])(\\d+)"));
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &m : exponentForm.globalMatch(text)) {
        QString power = m.captured(2) == u'-' ? QStringLiteral("⁻") : QString();
        for (const QChar digit : QString::number(m.captured(3).toInt()))
            power += superscripts.at(digit.digitValue());
        result += text.mid(done, m.capturedStart() - done) + m.captured(1) + QStringLiteral("×10")
            + power;
        done = m.capturedEnd();
    }
    return result + text.mid(done);
}

QPageLayout CalculationSheetLayout(const QPageSize &size)
{
    return QPageLayout(size, QPageLayout::Portrait, SheetMargins, QPageLayout::Millimeter);
}

double SheetFigureWidthMm()
{
    return FigureCellWidthMm(CalculationSheetLayout().paintRect(QPageLayout::Millimeter).width());
}

qsizetype TitleBlockFieldLength(QString TitleBlock::*field)
{
    // the width a PDF writer paints on: the layout in whole points
    const double width = CalculationSheetLayout().paintRectPoints().width() / 72.0 * 25.4;
    const auto perLine
        = [](double boxMm) { return qsizetype((boxMm - 2 * CellPaddingMm) / FullWidthMm); };
    if (field == &TitleBlock::subject)
        return perLine(SubjectCellMm(width)) * SubjectLines;
    if (field == &TitleBlock::memberMark)
        return perLine(MemberMarkMm) * MemberMarkLines;
    if (field == &TitleBlock::use)
        return perLine(ConditionCellMm(width)) - Condition(SheetLabel(SheetText::Use), {}).size();
    return perLine(SignatureMm) * SignatureLines;
}

QString PaintCalculationSheet(
    QPagedPaintDevice &device, const QPageLayout &layout, const CalculationSheet &sheet)
{
    return PaintCalculationSheets(device, layout, std::span(&sheet, 1));
}

QString PaintCalculationSheets(
    QPagedPaintDevice &device, const QPageLayout &layout, std::span<const CalculationSheet> sheets)
{
    // A printer that refuses these margins keeps its own; the layout reads the device's.
    device.setPageLayout(layout);
    // every sheet laid out before the first page is painted, which shows the pages of them all;
    // a deque, as the pages point into the blocks of their composer
    std::deque<Composer> composers;
    qsizetype total = 0;
    for (const CalculationSheet &sheet : sheets) {
        const Composer &composer = composers.emplace_back(device, sheet);
        if (!composer.refusal().isEmpty())
            return composer.refusal();
        total += composer.pageCount();
    }
    QPainter painter;
    if (!painter.begin(&device))
        return Messages::SheetNotDrawn();
    qsizetype painted = 0;
    for (const Composer &composer : composers) {
        for (qsizetype page = 0; page < composer.pageCount(); ++page) {
            if (painted > 0 && !device.newPage())
                return Messages::SheetNotDrawn();
            composer.paintPage(painter, page, ++painted, total);
        }
    }
    return painter.end() ? QString() : Messages::SheetNotDrawn();
}

QString WriteCalculationSheetPdf(const QString &path, const CalculationSheet &sheet)
{
    return WriteCalculationSheetsPdf(path, std::span(&sheet, 1));
}

QString WriteCalculationSheetsPdf(const QString &path, std::span<const CalculationSheet> sheets)
{
    return ReplaceWholeFile(path, [sheets](QIODevice &file) {
        QPdfWriter writer(&file);
        if (!sheets.empty()) {
            writer.setTitle(sheets.front().title);
            writer.setCreator(sheets.front().program + u' ' + sheets.front().version);
        }
        return PaintCalculationSheets(writer, CalculationSheetLayout(), sheets);
    });
}
