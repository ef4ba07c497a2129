#include "support/form_fixture.h"

#include <QFile>

namespace tilvern {

FormFixture::FormFixture(std::optional<QByteArray> setup_bytes) {
    if (setup_bytes) {
        QFile file(setup_path());
        if (file.open(QIODevice::WriteOnly)) {
            file.write(*setup_bytes);
        }
    }
}

MainForm& FormFixture::start() {
    form = std::make_unique<MainForm>(state, messages, folder());
    return *form;
}

QString FormFixture::setup_path() const { return folder() + QStringLiteral("/tilvstup.txt"); }

QByteArray FormFixture::setup_bytes() const {
    QFile file(setup_path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace tilvern
