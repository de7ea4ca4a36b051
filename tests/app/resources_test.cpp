// Where resource_path() looks: the installed data directory, else beside the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "app/resources.h"

namespace {

TEST(ResourcePath, BesideTheProgramWhenNotInstalled) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("bin"));
    EXPECT_EQ(resource_dir_for(root.filePath("bin")), root.filePath("bin"));
    EXPECT_EQ(resource_path("icone.ico"),
              QDir(QCoreApplication::applicationDirPath()).filePath("icone.ico"));
}

TEST(ResourcePath, InTheDataDirectoryOfAnInstalledProgram) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("bin"));
    ASSERT_TRUE(QDir(root.path()).mkpath("share/orvanti"));
    EXPECT_EQ(resource_dir_for(root.filePath("bin")), root.filePath("share/orvanti"));
}

}  // namespace
