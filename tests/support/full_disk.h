#pragma once
// A small file system of its own, mounted for a test and then filled, so that
// writes fail for want of space as they do on a real full disk. Mounting needs
// root (CI runs as root); elsewhere the test is skipped.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <unistd.h>

class FullDisk {
public:
    FullDisk() {
        if (geteuid() != 0) {
            m_whyNot = QStringLiteral("mounting a small file system needs root");
            return;
        }
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=256k"), QStringLiteral("quillnest-full"),
                               m_mountPoint.path()}) != 0) {
            m_whyNot = QStringLiteral("this machine does not let a test mount a tmpfs");
            return;
        }
        m_mounted = true;
    }
    ~FullDisk() {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_mountPoint.path()});
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Empty when mounted; else why the test cannot run here.
    const QString& whyNot() const { return m_whyNot; }
    QString filePath(const QString& name) const { return m_mountPoint.filePath(name); }
    // Takes what space is left, a page at a time, until the system refuses.
    void fill() const {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray page(4096, 'f');
        while (filler.write(page) == page.size()) {
        }
    }

private:
    QTemporaryDir m_mountPoint;
    QString m_whyNot;
    bool m_mounted = false;
};
