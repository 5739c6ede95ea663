// Shows one window for a screen reader to read (screen_reader.sh): made as its command or popup
// entry makes it, in the installation the environment names, with real message boxes. Prints
// "shown" once the window is on the screen and stays until the process is ended.
// usage: screen_reader_windows WINDOW COMPUTER-FOLDER
#include "component/clsRNX10A.h"
#include "recovery/VersionsWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace rnx10;

namespace {

// The windows a command opens by itself; each is modal, or a message box.
const std::map<std::string, const char *> kCommandWindows = {
    {"maintenance", "RNXRUN_MAINTAIN"}, {"registry", "RNXRUN_REGISTRY"}, {"updates", "RNXRUN_UPDATES"},
    {"licenses", "RNXRUN_LICENSES"}};

// The windows the browser's popup entries open; "question" is Delete Hour's.
const std::map<std::string, const char *> kPopupWindows = {
    {"find", "mnuPopUpFindFiles"}, {"compare", "mnuPopUpCompare"}, {"thin", "mnuPopUpThinArchives"},
    {"schedule", "mnuPopUpScheduleBackups"}, {"question", "mnuPopUpDeleteHour"}};

QWidget *shownBrowser()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmBackUpRestoreA") && w->isVisible())
            return w;
    return nullptr;
}

// Picks the newest hour and clicks the first archive, as a user does before the popup.
void chooseFirstArchive(QWidget *browser)
{
    if (auto *hours = browser->findChild<QComboBox *>(QStringLiteral("lstTime")); hours && hours->count() > 0) {
        hours->setCurrentIndex(0);
        emit hours->activated(0);
    }
    QWidget *archives = browser->findChild<QWidget *>(QStringLiteral("lvBody"));
    if (!archives)
        return;
    for (QAbstractItemView *view : archives->findChildren<QAbstractItemView *>())
        if (view->isVisible() && view->model() && view->model()->rowCount() > 0) {
            const QModelIndex first = view->model()->index(0, 0);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
            return;
        }
}

// Prints "shown" as soon as a window other than the browser (or the browser, when it is the one
// asked for) is visible: modal windows turn the event loop themselves, so this timer still ticks.
void tellWhenShown(bool browserItself)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, browserItself] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && (browserItself || w != shownBrowser())) {
                std::printf("shown\n");
                std::fflush(stdout);
                poll->stop();
                return;
            }
    });
    poll->start(100);
}

int showFromBrowser(clsRNX10A &rnx, const std::string &window, const std::string &computerFolder)
{
    std::int32_t hwnd = 0;
    rnx.ExecuteSupportCenter(hwnd, "RNXRUN_BR");
    QWidget *browser = shownBrowser();
    if (!browser || !QTest::qWaitForWindowExposed(browser))
        return 1;
    chooseFirstArchive(browser);
    tellWhenShown(window == "browser" || window == "popup");
    std::unique_ptr<QWidget> versions;
    if (window == "versions") {
        versions = std::make_unique<VersionsWindow>(computerFolder);
        versions->show();
    } else if (window == "popup") {
        // A popup is no child of the application: a screen reader hears of it when an entry takes
        // the focus. It opens again and again, so a reader that starts listening late still hears.
        auto *menu = browser->findChild<QMenu *>(QStringLiteral("mnupopupmenu"));
        auto *again = new QTimer(menu);
        QObject::connect(again, &QTimer::timeout, menu, [menu, browser] {
            if (menu->isVisible()) {
                menu->hide();
                return;
            }
            menu->popup(browser->mapToGlobal(browser->rect().center()));
            menu->setActiveAction(menu->actions().value(0));
        });
        again->start(700);
    } else if (auto entry = kPopupWindows.find(window); entry != kPopupWindows.end()) {
        auto *action = browser->findChild<QAction *>(QString::fromLatin1(entry->second));
        QTimer::singleShot(0, action, [action] { action->trigger(); });
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: screen_reader_windows WINDOW COMPUTER-FOLDER\n");
        return 2;
    }
    const std::string window = argv[1];
    QApplication app(argc, argv); // as a caller's own; the component installs the user's language in it
    clsRNX10A rnx;
    if (auto command = kCommandWindows.find(window); command != kCommandWindows.end()) {
        // The command shows its window and returns when it is closed: "shown" is told from a
        // timer that the window's own event loop runs meanwhile.
        tellWhenShown(true);
        std::int32_t hwnd = 0;
        rnx.ExecuteSupportCenter(hwnd, command->second);
        return 0;
    }
    return showFromBrowser(rnx, window, argv[2]);
}
