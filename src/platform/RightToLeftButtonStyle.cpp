#include "platform/RightToLeftButtonStyle.h"

#include <QApplication>
#include <QStyleOptionButton>

namespace rnx10 {

void RightToLeftButtonStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                         const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_PushButtonLabel || option->direction != Qt::RightToLeft || !button || button->icon.isNull() ||
        button->text.isEmpty()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QString shown = button->text;
    shown.remove(QLatin1Char('&')); // the accelerator's mark takes no room
    const int textWidth = button->fontMetrics.horizontalAdvance(shown);
    const int spacing = 4;
    const int iconWidth = button->iconSize.width();
    const int left = button->rect.center().x() + 1 - (textWidth + spacing + iconWidth) / 2;
    QStyleOptionButton text = *button;
    text.icon = QIcon();
    text.iconSize = QSize();
    text.rect = QRect(left, button->rect.top(), textWidth, button->rect.height());
    QStyleOptionButton icon = *button;
    icon.text.clear();
    icon.rect = QRect(left + textWidth + spacing, button->rect.top(), iconWidth, button->rect.height());
    QProxyStyle::drawControl(element, &text, painter, widget);
    QProxyStyle::drawControl(element, &icon, painter, widget);
}

void mendRightToLeftButtons(QApplication &app)
{
    if (!QApplication::isRightToLeft() || qobject_cast<QProxyStyle *>(QApplication::style()))
        return;
    // A new style of the same name: the one in use belongs to the application, which deletes it.
    app.setStyle(new RightToLeftButtonStyle(QApplication::style()->name()));
}

} // namespace rnx10
