#include "services/widgets/user_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The program's own message boxes, answered with the keyboard as a user would.
class TestUserDialogs : public QObject {
    Q_OBJECT

private slots:
    void askChoiceAnswers_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::newRow("Enter takes the first, the default") << int(Qt::Key_Return) << 0;
        // Escape closes the box, as it does every other question: no choice made.
        QTest::newRow("Escape closes it") << int(Qt::Key_Escape) << -1;
    }
    void askChoiceAnswers() {
        QFETCH(int, key);
        QFETCH(int, answer);
        const auto dialogs = messageBoxDialogs();
        bool pressed = false;
        QTimer::singleShot(0, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            pressed = true;
            QTest::keyClick(box, Qt::Key(key));
            // A box the key did not close would hold the test: "Save as" ends it.
            QTimer::singleShot(500, box, [box] {
                for (QPushButton* button : box->findChildren<QPushButton*>())
                    if (QString(button->text()).remove(u'&') == u"Save as")
                        button->click();
            });
        });
        const int chosen = dialogs->askChoice(
            nullptr, QStringLiteral("Changed on disk"),
            {QStringLiteral("Overwrite"), QStringLiteral("Save as"), QStringLiteral("Cancel")});
        QVERIFY(pressed);
        QCOMPARE(chosen, answer);
    }
};

QTEST_MAIN(TestUserDialogs)
#include "tst_user_dialogs.moc"
