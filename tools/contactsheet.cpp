// Draws docs/diagrams.png: every picture in its display box, labelled with its key, and the
// icons at both sizes. Run offscreen: sorvek_contactsheet <output.png>
#include "assets/diagramcatalogue.h"
#include "assets/icons.h"
#include "ui/common/fonts.h"
#include "ui/common/picturebox.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <functional>

namespace {

struct Entry {
    QString key;
    std::function<const QPicture *(const QString &)> lookup;
    QSize box;
};

constexpr int Margin = 16;
constexpr int CaptionHeight = 22;
constexpr int SheetWidth = 3 * 480 + 4 * Margin;

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    InstallJapaneseFonts();
    const QString output
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/diagrams.png");

    const QSize wide(480, 333);
    const QSize narrow(177, 161);
    QList<Entry> entries;
    for (const char *key : {"片持梁集中荷重", "片持梁等分布荷重", "両端支持梁集中荷重",
             "両端支持梁等分布荷重", "両端固定梁集中荷重", "両端固定梁等分布荷重"})
        entries.append({QString::fromUtf8(key), DiagramCatalogue::LoadDiagramFor, wide});
    for (const char *key : {"角材", "中空角材", "丸棒", "中空丸棒"})
        entries.append({QString::fromUtf8(key), DiagramCatalogue::SectionPictureFor, wide});
    for (const char *key : {"固定+自由", "回転+回転", "回転+固定", "固定+固定"})
        entries.append({QString::fromUtf8(key), DiagramCatalogue::EndConditionPictureFor, narrow});

    QImage sheet(SheetWidth, 2400, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 236));
    QPainter painter(&sheet);
    painter.setFont(QApplication::font());
    int x = Margin;
    int y = Margin;
    int rowHeight = 0;
    const auto place = [&](QSize size) {
        if (x + size.width() + Margin > SheetWidth) {
            x = Margin;
            y += rowHeight + Margin;
            rowHeight = 0;
        }
        const QPoint at(x, y);
        x += size.width() + Margin;
        rowHeight = std::max(rowHeight, size.height() + CaptionHeight);
        return at;
    };

    for (const Entry &entry : entries) {
        PictureBox box;
        box.resize(entry.box);
        box.setPicture(entry.lookup(entry.key));
        const QPoint at = place(entry.box);
        painter.drawText(at + QPoint(0, 15), entry.key);
        painter.drawPixmap(at + QPoint(0, CaptionHeight), box.grab());
    }

    const QList<std::pair<QString, QIcon>> icons {
        {QStringLiteral("ApplicationIcon"), ApplicationIcon()},
        {QStringLiteral("DialogIcon"), DialogIcon()}, {QStringLiteral("AboutIcon"), AboutIcon()}};
    for (const auto &[name, icon] : icons) {
        // Each size as it is and enlarged four times, pixel for pixel.
        const QPoint at = place(QSize(32 + 16 + 128 + 64 + 3 * 8, 128));
        painter.drawText(at + QPoint(0, 15), name);
        int left = at.x();
        for (int size : {32, 16}) {
            const QPixmap pixmap = icon.pixmap(size);
            painter.drawPixmap(left, at.y() + CaptionHeight, pixmap);
            left += size + 8;
        }
        for (int size : {32, 16}) {
            const QImage image = icon.pixmap(size).toImage().scaled(size * 4, size * 4);
            painter.drawImage(left, at.y() + CaptionHeight, image);
            left += size * 4 + 8;
        }
    }
    painter.end();

    const QImage used = sheet.copy(0, 0, SheetWidth, y + rowHeight + Margin);
    return used.save(output) ? 0 : 1;
}
