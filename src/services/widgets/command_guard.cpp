#include "services/widgets/command_guard.h"

#include "base/errors.h"
#include "services/widgets/user_dialogs.h"

void showFailure(UserDialogs& dialogs, QWidget* parent, const std::exception& failure) {
    // The program's own failures carry the user's text; any other says what it can.
    const auto* own = dynamic_cast<const QuillnestError*>(&failure);
    const QString message = own ? own->message() : QString::fromLocal8Bit(failure.what());
    if (parent)
        dialogs.showError(parent, message);
    else
        reportError(dialogs, message);
}
