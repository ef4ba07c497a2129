#pragma once
// Answering a window of the program's own that a command runs modally: the
// test acts in it from within its modal loop, as a user would.

#include <functional>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace tilvern {

// Lets use act in the modal window of type Form that the next turn of the
// event loop finds open, and cancels it should use leave it open. The
// returned flag says whether one was found; a command that opens none
// leaves the answer to the next turn of the loop, which finds none.
template <class Form>
std::shared_ptr<bool> answer_next_modal(QObject* context, std::function<void(Form&)> use) {
    auto opened = std::make_shared<bool>(false);
    QTimer::singleShot(0, context, [opened, use = std::move(use)] {
        auto* window = qobject_cast<Form*>(QApplication::activeModalWidget());
        if (window == nullptr) {
            return;
        }
        *opened = true;
        use(*window);
        if (window->isVisible()) {
            window->reject();
        }
    });
    return opened;
}

} // namespace tilvern
