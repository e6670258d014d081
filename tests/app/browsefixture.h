#ifndef BROWSEFIXTURE_H
#define BROWSEFIXTURE_H

// A main window on its vault page over vaults in a temporary folder, with
// every question answered by a scripted presenter. Header only.

#include "appvalues.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "scriptedpresenter.h"
#include "vaultfixture.h"
#include "vyrfile.h"
#include "vyrfilesystem.h"
#include "vyrfilesystemmodel.h"
#include "vyrfilewatcher.h"
#include "vyrsearchindex.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

struct BrowseWindow
{
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    ScriptedPresenter *presenter = nullptr;
    QList<VYRVault *> vaults;

    BrowseWindow()
    {
        tempPath = dir.path() + QStringLiteral("/copies");
        QDir().mkpath(tempPath);
        window.reset(new MainWindow);
        presenter = new ScriptedPresenter;
        window->setPresenter(presenter);
        window->settingsPath = dir.path() + QStringLiteral("/settings");
        QDir().mkpath(window->settingsPath);
        window->fileWatcher = new VYRFileWatcher(window.get());
        window->fileWatcher->setTempPath(tempPath);
        window->connectFileWatcher();
        window->wireViews();
        window->loggedIn = true;
        // a key to write the vault list with, as after a login (an earlier
        // fixture's lock left it empty)
        passwordKey = VYRKey();
        window->form()->centralStackedWidget->setCurrentIndex(1);
        window->resize(1000, 700);
    }

    ~BrowseWindow()
    {
        VYRSearchIndex::instance()->truncateSearchIndex();
        VYRFileSystemModel::instance(nullptr)->setRoot(VYRFileSystem::instance());
        window.reset();
        for (VYRVault *v : qAsConst(vaults)) {
            const QString name = v->getName();
            VYRFileSystem::instance()->deleteChild(name);
            VYRFileSystem::instance()->removeVaultItem(name);
        }
    }

    MainWindowForm *ui() const { return window->form(); }

    VYRVault *addVault(const QString &name, int cipherId = 2)
    {
        VYRVault *v = VaultFixture::createVault(VYRFileSystem::instance(), dir.path() + "/" + name, name,
                                                VaultFixture::testKey(), cipherId);
        if (v) {
            VYRFileSystem::instance()->addVaultItem(v);
            vaults << v;
        }
        return v;
    }

    // A PC folder with files of known content below the fixture's folder.
    QString makeTree(const QString &name, const QStringList &files)
    {
        const QString root = dir.path() + "/" + name;
        for (const QString &f : files) {
            const QString path = root + "/" + f;
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly))
                return QString();
            out.write(("content of " + f + "\n").toUtf8().repeated(f.size() * 37));
        }
        return root;
    }

    // The row of an item of the shown container in the vault model.
    QModelIndex indexOf(const QString &name) const
    {
        QAbstractItemModel *m = ui()->treeView->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == name)
                return m->index(r, 0);
        return QModelIndex();
    }

    void select(QAbstractItemView *view, const QStringList &names)
    {
        view->clearSelection();
        for (const QString &n : names) {
            const QModelIndex i = indexOf(n);
            view->selectionModel()->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
        }
    }

    // Answers the next text question with a value.
    void answerText(const QString &value)
    {
        presenter->accept([value](QDialog *d) {
            if (auto *input = qobject_cast<QInputDialog *>(d))
                input->setTextValue(value);
        });
    }

    // Answers the next file dialog with a path.
    void answerFile(const QString &path)
    {
        presenter->accept([path](QDialog *d) {
            if (auto *f = qobject_cast<QFileDialog *>(d)) {
                f->setDirectory(QFileInfo(path).absolutePath());
                f->selectFile(QFileInfo(path).fileName());
            }
        });
    }

    // Many small files in a folder of a vault, each with its data file:
    // "file 0.txt", "file 1.txt", ...
    bool addFiles(VYRItemContainer *folder, int count)
    {
        const QString source = makeTree("many", {"one.txt"}) + "/one.txt";
        for (int i = 0; i < count; ++i) {
            VYRFile *file = folder->addEmptyFile();
            file->setName(QStringLiteral("file %1.txt").arg(i));
            file->encrypt(source);
        }
        return folder->getChildCount() >= count;
    }

    // Answers the folder browser of the Move command with a vault path.
    void answerFolder(const QString &vaultPath)
    {
        presenter->accept([vaultPath](QDialog *d) {
            auto *tree = d->findChild<QTreeWidget *>();
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                if ((*it)->data(0, Qt::UserRole).toString() == vaultPath)
                    tree->setCurrentItem(*it);
        });
    }

    QStringList askedTexts() const
    {
        QStringList t;
        for (const auto &a : presenter->asked)
            t << a.text;
        return t;
    }
};

#endif // BROWSEFIXTURE_H
