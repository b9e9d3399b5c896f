#include "gui/fieldlabel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace kv {

namespace {

// The text without its mnemonic marks ("&&" stays one "&") and closing colon.
QString plainCaption(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && ++i == text.size())
            break;
        plain.append(text.at(i));
    }
    plain = plain.trimmed();
    if (plain.endsWith(u':'))
        plain.chop(1);
    return plain.trimmed();
}

// Labels sit on the control's line when their middle lies within its height.
bool onLineOf(const QRect &label, const QRect &control)
{
    const int middle = label.center().y();
    return middle >= control.top() && middle <= control.bottom();
}

// A label right above the control: its bottom close to the control's top, its left edge where the control's is.
bool rightAbove(const QRect &label, const QRect &control)
{
    const int gap = control.top() - label.bottom();
    const int tolerance = std::max(2, control.height() / 2);
    return gap >= 0 && gap <= tolerance && std::abs(label.left() - control.left()) <= tolerance;
}

QString labelOf(const QWidget &control)
{
    const QWidget *parent = control.parentWidget();
    if (!parent)
        return {};
    const QRect at = control.geometry();
    const QList<QLabel *> labels = parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);

    // The nearest widget to the left on the control's line, when it is a label:
    // one with another control in between belongs to that one.
    const QWidget *leftOnLine = nullptr;
    for (const QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect geometry = sibling->geometry();
        if (sibling != &control && !sibling->isHidden() && geometry.right() < at.left() && onLineOf(geometry, at)
            && (!leftOnLine || geometry.right() > leftOnLine->geometry().right()))
            leftOnLine = sibling;
    }
    if (const auto *label = qobject_cast<const QLabel *>(leftOnLine))
        return label->text();
    for (const QLabel *label : labels) {
        if (label->buddy() == &control && !label->isHidden())
            return label->text();
    }
    for (const QLabel *label : labels) {
        if (rightAbove(label->geometry(), at) && !label->isHidden())
            return label->text();
    }
    for (const QGroupBox *box : parent->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly)) {
        if (box->geometry().contains(at))
            return box->title();
    }
    if (const auto *check = qobject_cast<const QCheckBox *>(&control))
        return check->text();
    return {};
}

} // namespace

QString fieldLabel(const QWidget *window, QStringView field)
{
    if (!window || field.isEmpty())
        return {};
    const QString name = field.trimmed().toString();
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (control->objectName().compare(name, Qt::CaseInsensitive) != 0 || qobject_cast<const QLabel *>(control))
            continue;
        const QString label = plainCaption(labelOf(*control));
        if (!label.isEmpty())
            return label;
    }
    return {};
}

} // namespace kv
