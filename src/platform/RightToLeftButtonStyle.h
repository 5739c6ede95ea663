// Push buttons with an icon in windows laid out right to left: Qt's styles draw their text where
// the icon's room would be on the left, so the text meets the button's left edge. This style
// draws the icon and the text as one centred group, the icon on the text's right.
#pragma once

#include <QProxyStyle>

class QApplication;

namespace rnx10 {

class RightToLeftButtonStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
};

// Puts the style over the application's own when the application is laid out right to left and
// its style is a plain one (a caller's own proxy style is left as it is).
void mendRightToLeftButtons(QApplication &app);

} // namespace rnx10
