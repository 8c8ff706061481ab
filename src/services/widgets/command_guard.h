#pragma once
// The application's general error report: every command (an action, a
// button, a timer) runs inside runCommand. A failure it lets out reaches the
// user as its message, over the window that ran it, and the event loop goes
// on; no exception crosses Qt's event loop. QuillnestApplication::notify only
// catches what a handler outside any command lets out.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

class UserDialogs;

// Shows the message a failure carries over `parent`, or over the active
// window when there is none.
void showFailure(UserDialogs& dialogs, QWidget* parent, const std::exception& failure);

// Runs the command; false when it failed, and its failure was shown.
template <typename Command>
bool runCommand(UserDialogs& dialogs, QWidget* parent, Command&& command) {
    // A command may close its window for good.
    const QPointer<QWidget> window = parent;
    try {
        std::forward<Command>(command)();
        return true;
    } catch (const std::exception& failure) {
        showFailure(dialogs, window, failure);
    }
    return false;
}

// Connects the signal to a command of `window` that runs inside runCommand:
// one of the window's member functions, or a callable without arguments.
template <typename Sender, typename Signal, typename Window, typename Command>
QMetaObject::Connection connectCommand(Sender* sender, Signal signal, Window* window,
                                       UserDialogs& dialogs, Command command) {
    return QObject::connect(sender, signal, window, [window, &dialogs, command] {
        runCommand(dialogs, window, [&] {
            if constexpr (std::is_member_function_pointer_v<Command>)
                std::invoke(command, window);
            else
                command();
        });
    });
}
