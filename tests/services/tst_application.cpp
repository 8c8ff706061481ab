// The application's last resort: a failure that an event handler outside any
// command lets out reaches the user through the general error report, and the
// event loop goes on. Runs under a QuillnestApplication of its own.
#include "../support/scripted_dialogs.h"
#include "base/errors.h"
#include "services/widgets/application.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <stdexcept>

namespace {

// Fails with the failure it is given on each event of the user type.
class FailingReceiver : public QObject {
public:
    std::function<void()> fail;
    int received = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++received;
        if (fail)
            fail();
        return true;
    }
};

} // namespace

class TestApplication : public QObject {
    Q_OBJECT
    ScriptedDialogs& m_dialogs;

public:
    explicit TestApplication(ScriptedDialogs& dialogs) : m_dialogs(dialogs) {}

private slots:
    void init() { m_dialogs.asked.clear(); }

    void eventHandlerFailuresAreShown_data() {
        QTest::addColumn<bool>("posted"); // through the event loop, or sent at once
        QTest::addColumn<bool>("ownFailure");
        QTest::addColumn<QString>("message");
        for (const bool posted : {false, true}) {
            const char* way = posted ? "posted" : "sent";
            QTest::addRow("%s, the program's own failure", way)
                << posted << true << QStringLiteral("No se pudo escribir el archivo");
            QTest::addRow("%s, any other failure", way)
                << posted << false << QStringLiteral("out of range");
        }
    }
    void eventHandlerFailuresAreShown() {
        QFETCH(bool, posted);
        QFETCH(bool, ownFailure);
        QFETCH(QString, message);
        FailingReceiver receiver;
        receiver.fail = [&] {
            if (ownFailure)
                throw EInOutError(message);
            throw std::out_of_range(message.toStdString());
        };
        if (posted) {
            QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
            QCoreApplication::sendPostedEvents(&receiver);
        } else {
            QEvent event(QEvent::User);
            QVERIFY(!QCoreApplication::sendEvent(&receiver, &event)); // not handled
        }
        QCOMPARE(receiver.received, 1);
        QCOMPARE(m_dialogs.asked, QStringList{message});

        // The program goes on: the next event arrives as any other.
        receiver.fail = nullptr;
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        QTRY_COMPARE(receiver.received, 2);
        QCOMPARE(m_dialogs.asked.size(), 1);
    }
};

int main(int argc, char** argv) {
    QTemporaryDir folder;
    ScriptedDialogs* dialogs = nullptr;
    QuillnestApplication app(argc, argv, [&] {
        auto scripted = std::make_unique<ScriptedDialogs>();
        dialogs = scripted.get();
        return ProgramServices::Parts{ProgramFolder(folder.filePath(QStringLiteral("quillnest"))),
                                      folder.filePath(QStringLiteral("recovery")),
                                      std::move(scripted),
                                      [](const DetachedCommand&) { return false; },
                                      {}};
    });
    TestApplication test(*dialogs);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
