#include "io/calculationsheet.h"

#include "core/messages.h"
#include "io/wholefile.h"

#include "assets/japanesefont.h"
#include "assets/stretch.h"

#include <QFont>
#include <QLineF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <memory>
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

struct Text {
    std::unique_ptr<QTextLayout> layout;
    QPointF at;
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
    double spaceBefore = 0; // dropped at the top of a page
    double height = 0;
    bool keepWithNext = false;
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
        m_blocks.push_back(titleBlock(sheet));
        for (const SheetSection &section : sheet.sections) {
            m_blocks.push_back(headingBlock(section.heading));
            for (const SheetRow &row : section.rows)
                m_blocks.push_back(rowBlock(row));
            for (qsizetype i = 0; i < section.notes.size(); ++i)
                m_blocks.push_back(noteBlock(section.notes.at(i), i == 0));
            for (qsizetype i = 0; i < section.figures.size(); i += FiguresPerLine) {
                const qsizetype count
                    = std::min<qsizetype>(FiguresPerLine, section.figures.size() - i);
                m_blocks.push_back(figureLine(std::span(section.figures).subspan(i, count)));
            }
        }
        m_running = QStringList {sheet.titleBlock.subject, sheet.titleBlock.memberMark}
                        .filter(QRegularExpression(QStringLiteral("\\S")))
                        .join(QStringLiteral("　"));
        m_continuationHeader = continuationHeader(sheet.title);
        m_footerHeight = text(QStringLiteral("0 / 0"), font(SmallPoints), {}, m_width)
                             .layout->boundingRect()
                             .height()
            + mm(3);
        paginate(device.height());
    }

    qsizetype pageCount() const { return qsizetype(m_pages.size()); }

    void paintPage(QPainter &painter, qsizetype index) const
    {
        if (index > 0)
            paintBlock(painter, m_continuationHeader, 0);
        for (const Placed &placed : m_pages[index])
            paintBlock(painter, *placed.block, placed.top);
        painter.setPen(Qt::black);
        // 件名 and 部材符号 at the left, the page in the middle, each a third of the width; the
        // date stands once, in the title block
        const double third = m_width / 3;
        const Text footer[] {
            text(m_running, font(SmallPoints), {0, 0}, third),
            text(QStringLiteral("%1 / %2").arg(index + 1).arg(m_pages.size()), font(SmallPoints),
                {third, 0}, third, Qt::AlignHCenter),
        };
        for (const Text &part : footer)
            part.layout->draw(&painter,
                part.at + QPointF(0, m_device.height() - part.layout->boundingRect().height()));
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
    // never inside a word that reads as one (KeptTogether).
    Text text(const QString &content, const QFont &font, QPointF at, double width,
        Qt::Alignment alignment = Qt::AlignLeft) const
    {
        auto layout = std::make_unique<QTextLayout>(content, font, &m_device);
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        const QList<std::pair<qsizetype, qsizetype>> kept = KeptTogether(content);
        layout->beginLayout();
        double y = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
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
        }
        layout->endLayout();
        return {std::move(layout), at};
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
        double y
            = add(block, text(sheet.title, font(TitlePoints, true), {}, m_width, Qt::AlignHCenter));
        if (!sheet.standards.isEmpty())
            y = add(block,
                text(
                    sheet.standards, font(SmallPoints), {0, y + mm(1)}, m_width, Qt::AlignHCenter));
        y = titleBoxes(block, sheet, y + mm(3));
        y += mm(3);

        QList<std::pair<QString, QString>> lines {
            {QStringLiteral("プログラム"), sheet.program + u' ' + sheet.version}};
        if (!sheet.resultFile.isEmpty())
            lines.append({QStringLiteral("結果ファイル"), sheet.resultFile});
        const double labelWidth = mm(22);
        const double valueWidth = mm(55);
        const double left = m_width - labelWidth - valueWidth;
        for (const auto &[label, value] : lines) {
            const double labelBottom
                = add(block, text(label, font(BodyPoints), {left, y}, labelWidth));
            const double valueBottom
                = add(block, text(value, font(BodyPoints), {left + labelWidth, y}, valueWidth));
            y = std::max(labelBottom, valueBottom);
        }
        y += mm(1.5);
        block.rules.push_back(rule(y, TitleRulePoints));
        block.height = y + points(TitleRulePoints);
        return block;
    }

    // A line of framed cells from y, each its text and its width, as high as its tallest text
    // and at least minimumHeight; returns the line's bottom edge.
    double cellLine(Block &block, double y, double left,
        std::span<const std::pair<QString, double>> cells, double minimumHeight = 0) const
    {
        const double padding = mm(CellPaddingMm);
        double bottom = y + minimumHeight;
        double x = left;
        for (const auto &[content, width] : cells) {
            bottom = std::max(bottom,
                add(block,
                    text(
                        content, font(BodyPoints), {x + padding, y + padding}, width - 2 * padding))
                    + padding);
            x += width;
        }
        const auto line = [&](QPointF from, QPointF to) {
            block.rules.push_back({QLineF(from, to), points(ThinRulePoints), Qt::black});
        };
        line({left, y}, {x, y});
        line({left, bottom}, {x, bottom});
        double edge = left;
        line({edge, y}, {edge, bottom});
        for (const auto &cell : cells) {
            edge += cell.second;
            line({edge, y}, {edge, bottom});
        }
        return bottom;
    }

    // 件名 and 部材符号, 設計条件, then the boxes the designer, the checker and the approver
    // sign, with 作成日, at the right.
    double titleBoxes(Block &block, const CalculationSheet &sheet, double y) const
    {
        const TitleBlock &t = sheet.titleBlock;
        const double label = mm(CellLabelMm);
        const double mark = mm(MemberMarkMm);
        const std::pair<QString, double> subjectLine[] {{QStringLiteral("件名"), label},
            {t.subject, m_width - 2 * label - mark}, {QStringLiteral("部材符号"), label},
            {t.memberMark, mark}};
        y = cellLine(block, y, 0, subjectLine);
        QStringList conditions;
        const std::pair<QString, QString> parts[] {{QStringLiteral("用途"), t.use},
            {QStringLiteral("荷重の区分"), sheet.loadTerm},
            {QStringLiteral("支持条件"), sheet.supports}};
        for (const auto &[name, value] : parts) {
            if (!value.trimmed().isEmpty())
                conditions.append(name + QStringLiteral(": ") + value);
        }
        const std::pair<QString, double> conditionLine[] {{QStringLiteral("設計条件"), label},
            {conditions.join(QStringLiteral("　")), m_width - label}};
        y = cellLine(block, y, 0, conditionLine);

        const double box = mm(SignatureMm);
        const double left = m_width - 4 * box;
        const std::pair<QString, double> names[] {{QStringLiteral("作成日"), box},
            {QStringLiteral("設計者"), box}, {QStringLiteral("照査者"), box},
            {QStringLiteral("承認者"), box}};
        const QString date = t.date.trimmed().isEmpty() ? sheet.dateTime : t.date;
        const std::pair<QString, double> signed_[] {
            {date, box}, {t.designer, box}, {t.checker, box}, {t.approver, box}};
        y = cellLine(block, y + mm(2), left, names);
        return cellLine(block, y, left, signed_, mm(SignatureHeightMm));
    }

    Block continuationHeader(const QString &title) const
    {
        Block block;
        double y = add(block, text(title, font(SmallPoints), {}, m_width / 2));
        y = std::max(y,
            add(block,
                text(m_running, font(SmallPoints), {m_width / 2, 0}, m_width / 2, Qt::AlignRight)));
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

    // A block that does not fit below the last one starts a new page, taking along the blocks
    // it is kept with, so a heading never ends a page.
    void paginate(double pageHeight)
    {
        const double bottom = pageHeight - m_footerHeight;
        m_pages.emplace_back();
        double y = 0;
        for (std::size_t i = 0; i < m_blocks.size(); ++i) {
            double needed = m_blocks[i].spaceBefore + m_blocks[i].height;
            for (std::size_t j = i; m_blocks[j].keepWithNext && j + 1 < m_blocks.size(); ++j)
                needed += m_blocks[j + 1].spaceBefore + m_blocks[j + 1].height;
            if (!m_pages.back().empty() && y + needed > bottom) {
                m_pages.emplace_back();
                y = m_continuationHeader.height;
            }
            const double top = m_pages.back().empty() ? y : y + m_blocks[i].spaceBefore;
            m_pages.back().push_back({&m_blocks[i], top});
            y = top + m_blocks[i].height;
        }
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
    QString m_running; // 件名 and 部材符号, atop and at the foot of the pages
    std::vector<Block> m_blocks;
    Block m_continuationHeader;
    double m_footerHeight = 0;
    std::vector<Page> m_pages;
};

} // namespace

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

bool PaintCalculationSheet(
    QPagedPaintDevice &device, const QPageLayout &layout, const CalculationSheet &sheet)
{
    // A printer that refuses these margins keeps its own; the layout reads the device's.
    device.setPageLayout(layout);
    const Composer composer(device, sheet);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (qsizetype page = 0; page < composer.pageCount(); ++page) {
        if (page > 0 && !device.newPage())
            return false;
        composer.paintPage(painter, page);
    }
    return painter.end();
}

QString WriteCalculationSheetPdf(const QString &path, const CalculationSheet &sheet)
{
    return ReplaceWholeFile(path, [&sheet](QIODevice &file) {
        QPdfWriter writer(&file);
        writer.setTitle(sheet.title);
        writer.setCreator(sheet.program + u' ' + sheet.version);
        return PaintCalculationSheet(writer, CalculationSheetLayout(), sheet)
            ? QString()
            : Messages::SheetNotDrawn;
    });
}
