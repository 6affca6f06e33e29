#include "tests/common/geometry.h"

#include "ui/common/picturebox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextDocument>

#include <functional>

namespace {

QString Named(const QWidget *widget, const QString &text)
{
    return QStringLiteral("%1 %2 「%3」")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text);
}

QString SizeText(QSize size)
{
    return QStringLiteral("%1×%2").arg(size.width()).arg(size.height());
}

// The room a text takes in a font, laid out in a width when it wraps.
QSize TextSize(const QWidget *widget, const QString &text, bool rich, bool wrap, int width)
{
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(widget->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        if (wrap)
            document.setTextWidth(width);
        return document.size().toSize();
    }
    const QFontMetrics metrics = widget->fontMetrics();
    if (wrap)
        return metrics
            .boundingRect(
                QRect(0, 0, width, 1 << 20), Qt::TextWordWrap | Qt::TextShowMnemonic, text)
            .size();
    return metrics.size(Qt::TextShowMnemonic, text);
}

QString Unfit(const QWidget *widget, const QString &text, QSize needed, QRect room)
{
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QStringLiteral("%1: needs %2, has %3")
        .arg(Named(widget, text), SizeText(needed), SizeText(room.size()));
}

QString LabelFault(const QLabel *label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return {};
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    return Unfit(label, text, TextSize(label, text, rich, label->wordWrap(), room.width()), room);
}

// The rectangle a style draws a button's text in: beside the indicator of a check box or radio
// button, inside the frame of a push button.
QString ButtonFault(const QAbstractButton *button)
{
    const QString text = button->text();
    if (text.isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->icon().isNull() ? QSize() : button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    QSize needed = TextSize(button, text, false, false, room.width());
    if (!option.icon.isNull())
        needed.rwidth() += option.iconSize.width() + 4; // the gap QPushButton leaves
    return Unfit(button, text, needed, room);
}

// The title's rectangle as the style lays it out must lie within the box, clear of its children.
QStringList GroupBoxFaults(const QGroupBox *box)
{
    const QString title = box->title();
    if (title.isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = title;
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    QRect label
        = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    if (box->isCheckable())
        label |= box->style()->subControlRect(
            QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
    QStringList faults;
    // the style sizes the title's rectangle for its text
    if (!box->rect().contains(label))
        faults << QStringLiteral("%1: title needs %2, box has %3")
                      .arg(Named(box, title), SizeText(label.size()), SizeText(box->size()));
    for (const QWidget *child : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child->geometry().intersects(label))
            faults << QStringLiteral("%1: title overlaps %2")
                          .arg(Named(box, title), child->objectName());
    }
    return faults;
}

QString CaptionOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title();
    return {};
}

// A label with no text and no picture shows nothing that could be covered, as a unit's place
// left empty for a value without one.
bool IsBlank(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label && label->text().isEmpty() && label->pixmap().isNull();
}

bool IsCaptioned(const QWidget *widget)
{
    return (qobject_cast<const QLabel *>(widget) && !IsBlank(widget))
        || qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QGroupBox *>(widget);
}

} // namespace

QStringList GeometryFaults(const QWidget *window)
{
    QStringList faults;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || !IsCaptioned(widget))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            faults << LabelFault(label);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            faults << ButtonFault(button);
        else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
            faults << GroupBoxFaults(box);
        const QWidget *parent = widget->parentWidget();
        if (!parent)
            continue;
        for (const QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // a pair of captions is told once
            if (sibling == widget || !sibling->isVisible() || sibling->isWindow()
                || IsBlank(sibling)
                || (IsCaptioned(sibling) && std::less<const QWidget *>()(sibling, widget)))
                continue;
            // a caption wholly on a picture annotates it
            const bool annotation = qobject_cast<const PictureBox *>(sibling)
                && sibling->geometry().contains(widget->geometry());
            if (!annotation && widget->geometry().intersects(sibling->geometry()))
                faults << QStringLiteral("%1 overlaps %2")
                              .arg(Named(widget, CaptionOf(widget)),
                                  Named(sibling, CaptionOf(sibling)));
        }
    }
    faults.removeAll(QString());
    return faults;
}

void UseLanguageNow(Language language)
{
    QVERIFY(UseLanguage(language));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}
