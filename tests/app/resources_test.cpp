// Where resource_path() looks: the installed data directory, else beside the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/resources.h"

namespace {

// A program directory `bin` under a temporary root, and where the install rules
// would put its data directory.
class ResourcePathTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir(root.path()).mkpath("bin")); }
    QString bin() const { return root.filePath("bin"); }
    QString data_dir() const { return QDir::cleanPath(QDir(bin()).filePath(installed_data_dir())); }

    QTemporaryDir root;
};

TEST_F(ResourcePathTest, TheBuildTreeUsesTheProgramsOwnDirectory) {
    EXPECT_EQ(resource_dir_for(bin()), bin());
    EXPECT_EQ(resource_dir_for(bin() + "/"), bin());
    // The test program itself runs from the build tree.
    EXPECT_EQ(resource_path("icone.ico"),
              QDir(QCoreApplication::applicationDirPath()).filePath("icone.ico"));
}

TEST_F(ResourcePathTest, AnInstalledProgramUsesItsDataDirectory) {
    ASSERT_TRUE(QDir().mkpath(data_dir()));
    EXPECT_EQ(resource_dir_for(bin()), data_dir());
    // Always absolute, whatever the program's directory was given as.
    const QString relative = QDir::current().relativeFilePath(bin());
    EXPECT_EQ(resource_dir_for(relative), data_dir());
}

TEST_F(ResourcePathTest, AFileWhereTheDataDirectoryGoesIsNoInstall) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(data_dir()).path()));
    QFile file(data_dir());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(resource_dir_for(bin()), bin());
}

}  // namespace
