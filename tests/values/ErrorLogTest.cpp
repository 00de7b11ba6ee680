#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/CaseText.h"
#include "values/ErrorLog.h"

using namespace Qt::StringLiterals;
using namespace values;

namespace {

class ErrorLogTest : public testing::Test {
protected:
    void Log(int number, const QString& text) {
        LogError(path_, QDateTime(QDate(2026, 11, 24), QTime(10, 42, 7)), u"velton"_s, number, text);
    }

    QTemporaryDir folder_;
    const QString path_ = folder_.filePath(u"errors.log"_s);
};

}  // namespace

TEST_F(ErrorLogTest, KeepsTheLastHundredInABoundedFile) {
    for (int i = 0; i < 2000; ++i) Log(i, u"No \"name\", "_s + QString(280, u'x'));
    const QStringList lines = LastErrors(path_);
    ASSERT_EQ(lines.size(), 100);
    EXPECT_EQ(lines.last().section(u'\t', 0, 2), u"2026-11-24 10:42:07\tvelton\t1999");
    EXPECT_TRUE(lines.last().section(u'\t', 3).startsWith(u"No '...', xxx"));
    EXPECT_LT(QFile(path_).size(), 70 * 1024);
}

TEST_F(ErrorLogTest, WhatIsInTheWayDisturbsNobody) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path_).constData(), 0600), 0);
    Log(1, u"a pipe that nobody reads"_s);
    QFile::remove(path_);
    ASSERT_TRUE(QFile::link(folder_.filePath(u"elsewhere"_s), path_));
    Log(2, u"a link"_s);
    EXPECT_FALSE(QFile::exists(folder_.filePath(u"elsewhere"_s)));
    LogError(folder_.path(), QDateTime(), u"velton"_s, 3, u"a folder"_s);
    EXPECT_EQ(LastErrors(folder_.path()), QStringList());
}

TEST_F(ErrorLogTest, HasNoNamesInIt) {
    const std::pair<QString, QString> cases[] = {
        {u"Cannot open '/home/ana/V/x.pos'."_s, u"Cannot open '...'."_s},
        {u"Cannot write /home/ana maria/VELTON/x y/errors.log: full"_s, u"Cannot write (file) full"_s},
        {u"The server of postgresql://ana:secret@host/shop is gone"_s, u"The server of (address) is gone"_s},
        {u"Nobody at ana@shop.ba or 10.0.0.7:9100 or printer:9100"_s,
         u"Nobody at (address) or (address) or (address)"_s},
        {u"„Ana“ and “Ana” and »Ana« and \"Ana\""_s, u"'...' and '...' and '...' and '...'"_s},
        {u"An open \"quote of Ana"_s, u"An open '...'"_s},
        {u"Card 4201234567890 of\nline 12"_s, u"Card (number) of line 12"_s},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(WithoutNames(text), shown);
}
