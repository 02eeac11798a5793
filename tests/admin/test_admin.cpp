// Users, settings, the log, backup and initialisation.
#include "app/log_export.h"
#include "app/passwords.h"
#include "app/settings.h"
#include "faults/unwritable.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "support/window_test.h"

#include <QScopeGuard>

#include <csignal>
#include <sys/resource.h>

namespace {

/// No file can grow beyond `bytes` while the result lives: a full disk, even for root.
[[nodiscard]] auto limit_file_size(rlim_t bytes) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // By default SIGXFSZ ends the process. Once it is ignored, a write past the limit fails with
    // an error that the program can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops. The hard limit stays as it was, because an unprivileged process
    // could not raise it again when the guard restores the old values.
    const rlimit limited{bytes, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
    return qScopeGuard([before] { setrlimit(RLIMIT_FSIZE, &before); });
}

} // namespace

// Qt Test runs only those private slots that return void and take no parameters. The helpers that
// sit among the slots below have a parameter or a result, so they are not run as tests.
class AdminTest : public WindowTest {
    Q_OBJECT

    /// Told why, when `cause` is given.
    Reaction file_failure(const QString& file, const QString& cause = {}) {
        const QString told = "无法写入文件: " + file + "\n";
        return cause.isEmpty() ? notice_with_cause(told) : notice(told + cause);
    }
    Reaction backed_up_to(const QString& folder) {
        return notice("Tobrelin数据已经备份到目录 " + folder + " 下的文件tobrelin.db中！");
    }
    Reaction agree_to_initialise() {
        return agree("注意", "该操作不可恢复！您真的要初始化Tobrelin软件的软件数据吗？");
    }

private slots:
    void a_user_is_checked_in_order_and_stored_with_a_hash() {
        // Each row holds a name, a password, the message and the control that gets the focus. The
        // early rows are wrong in more than one way, so they also pin the order: a blank name with
        // password "x" is refused for the name. The last row is one digit over the limit of 20.
        const QStringList refusals[] = {
            {" ", "x", "人员姓名不能为空！", "sle_uname"},
            {"主管", "x", "人员姓名已经存在！", "sle_uname"},
            {"小王", " ", "登录密码不能为空！", "sle_upass"},
            {"小王", "1 2", "登录密码只能为数字字符！", "sle_upass"},
            {"小王", QString(21, u'1'), "登录密码长度不能超过20个数字字符！", "sle_upass"}};
        const QString password(20, u'1');
        open_main();
        const auto script = [&] {
            COMPARE_LIST(tab_order(), "sle_uname", "sle_upass", "rb_1", "rb_2", "mle_ubak",
                         "cb_add", "cb_del", "cb_4", "lb_user");
            for (const QStringList& refusal : refusals) {
                type("sle_uname", refusal[0]);
                type("sle_upass", refusal[1]);
                click("cb_add", {notice(refusal[2])});
                QCOMPARE(focus(), refusal[3]);
            }
            // The name is still 小王 from the last refusal. The password has the full 20 digits with
            // a blank on either side, and the check against the hash below shows that the blanks
            // were dropped.
            type("sle_upass", " " + password + " ");
            type("mle_ubak", "夜班");
            click("cb_add");
            COMPARE_LIST(items("lb_user"), "小王", "主管");

            double_click_text("lb_user", "主管");
            COMPARE_LIST(texts({"sle_uname", "sle_upass", "mle_ubak"}), "主管", "", "");
            QVERIFY(find<QRadioButton>("rb_1").isChecked());
        };
        menu("m_4_3", {visit("w_tb_user", script)});
        // The row is found by its remark. Hashes are salted, so the stored value can't be compared
        // with a fixed text and goes through password_matches instead.
        const QString hash = stored("SELECT upass FROM users WHERE ubak = '夜班'").value(0);
        QVERIFY(hash.startsWith("$argon2id$") && password_matches(password, hash));
        COMPARE_LIST(log(), "新增操作人员，操作人员名称: 小王 级别: 普通用户");
    }

    void the_users_window_never_closes_without_a_senior_user() {
        open_main();
        const auto script = [&] {
            const Reaction nobody = notice("请首先选择一个操作人员记录！");
            click("cb_del", {nobody});
            // 主 is only the beginning of 主管. The delete asks for confirmation, then finds nobody
            // of exactly that name, and neither the list nor the log changes.
            type("sle_uname", "主");
            click("cb_del", {agree("删除确认", "您真的要删除操作人员 主 的信息吗？"), nobody});
            COMPARE_LIST(items("lb_user") + log(), "主管");

            type("sle_uname", "主管");
            // Even the last senior user can be deleted. The rule is applied when the window is
            // about to close, by its button and by its close box alike.
            click("cb_del", {agree("删除确认", "您真的要删除操作人员 主管 的信息吗？")});
            COMPARE_LIST(items("lb_user") + log(), "删除操作人员，操作人员名称: 主管");
            const Reaction rule =
                notice("Tobrelin软件至少应有一个操作人员信息，并且该人员的用户级别应为高级用户！");
            click("cb_4", {rule});
            close_box({rule});
            QVERIFY(front().isVisible());

            type("sle_uname", "新主管");
            type("sle_upass", "1");
            click("cb_add"); // a delete leaves the senior level checked
            click("cb_4");
        };
        menu("m_4_3", {window("w_tb_user", script)});
    }

    void settings_are_saved_whole_or_not_at_all() {
        // The hand-written comment and the padded number show what a save does to the rest of the
        // file: the number is read as 50, and the comment must survive.
        const QByteArray before = "; 手写\n[System]\nthresholdvalue=00050\n";
        write_file(path("tb.ini"), before);
        open_main();
        const auto script = [&] {
            QCOMPARE(text("sle_3"), "50");
            type("sle_1", " 甲,\"乙\"=丙 ");
            click("cb_3",
                  {window("w_tb_select_user", [&] { double_click_text("lb_user", "主管"); })});
            // Going in again without a double click must not lose the choice made before:
            // DefaultUser is saved as 主管 below.
            click("cb_3", {visit("w_tb_select_user", [&] { click_text("lb_user", "主管"); })});
            // A refused threshold is replaced with 10000 and gets the focus, so a valid one has to
            // be typed again before the save can go on.
            type("sle_3", "0");
            click("cb_2", {notice("缺省库存报警阈值必须大于0！")});
            COMPARE_LIST(QStringList({text("sle_3"), focus()}), "10000", "sle_3");
            type("sle_3", "99999");

            // First the log row is refused, then the file. Either failure has to undo the whole
            // save, so the file and the title are compared only after both.
            refuse_every("INSERT ON logs");
            click("cb_2", {write_failure()});
            sql("DROP TRIGGER refusal");
            {
                // The new tb.ini takes 88 bytes: the 39 already there, 30 for the UserAffiliation
                // line and 19 for DefaultUser. A limit of 75 therefore lets the old file stand but
                // stops the new one before its end.
                const auto full_disk = limit_file_size(75); // no room for the new settings
                click("cb_2", {file_failure(path("tb.ini"))});
            }
            QCOMPARE(*read_file(path("tb.ini")), before);
            QCOMPARE(main_window().windowTitle(), " Tobrelin软件");
            click("cb_2");
        };
        click("pb_config", {window("w_tb_config", script)});
        // The threshold is replaced where it stood, and the two new keys are added at the end of
        // the section. Commas, quotes and the second equals sign are written as they are.
        QCOMPARE(*read_file(path("tb.ini")), "; 手写\n[System]\nthresholdvalue=99999\n"
                                             "UserAffiliation=甲,\"乙\"=丙\nDefaultUser=主管\n");
        QCOMPARE(front().windowTitle(), "甲,\"乙\"=丙 Tobrelin软件");
        // One line for three attempts: the two that failed left nothing in the log.
        COMPARE_LIST(log(), "参数设置，相关参数: 甲,\"乙\"=丙 99999 主管");
    }

    /// Saves the organisation with tb.ini leading nowhere: the save is committed, and its file is
    /// left staged beside tb.ini, as after a crash.
    void save_left_unfinished(const QString& organisation) {
        QFile::remove(path("tb.ini"));
        // The folder "gone" does not exist, so the link leads nowhere and the file can't be put in
        // place. The message names the target of the link, not the link.
        QFile::link(path("gone/tb.ini"), path("tb.ini"));
        const auto script = [&] {
            type("sle_1", organisation);
            type("sle_3", "100");
            click("cb_2", {notice_with_cause("无法写入文件: " + path("gone/tb.ini") + "\n")});
            close_box();
        };
        click("pb_config", {window("w_tb_config", script)});
        // With the dangling link gone, nothing but the staged file is left for a later start to
        // find.
        QFile::remove(path("tb.ini"));
    }

    void save_organisation(const QString& organisation) {
        const auto script = [&] {
            type("sle_1", organisation);
            type("sle_3", "100");
            click("cb_2");
        };
        click("pb_config", {window("w_tb_config", script)});
    }

    QString organisation() { return f_get_profile(app(), "System", "UserAffiliation"); }

    void a_later_save_stands_over_one_left_unfinished() {
        open_main();
        save_left_unfinished("甲");
        save_organisation("乙");
        // The next start comes upon what the first save left behind. Putting that in place now
        // would bring back 甲 over the newer 乙. Both saves stay in the log, as both were committed.
        quit();
        start();
        QCOMPARE(organisation(), "乙");
        COMPARE_LIST(log(), "参数设置，相关参数: 甲 100 ", "参数设置，相关参数: 乙 100 ");
    }

    void what_was_left_staged_is_dropped_when_its_row_is_not_its_own() {
        // These two rows make row 2 of the backup a sign-in. After the log is cleared, row 1 is
        // the clearing and row 2 the unfinished save, so the two databases have a row of the same
        // number with different content.
        sql("INSERT INTO logs VALUES ('2020-01-01', '08:00:00', '主管', '登录'), "
            "('2020-01-01', '08:00:01', '主管', '登录')");
        const QTemporaryDir folder;
        open_main();
        menu("m_4_5", {window("w_tb_backup", [&] {
                 click("cb_1", {choose_folder(folder.path())});
                 click("cb_2", {backed_up_to(folder.path())});
             })});
        menu("m_4_2", {visit("w_tb_log", [&] {
                 click("cb_3", {agree("删除确认", "您真的要清除日志记录吗？")});
             })});
        save_left_unfinished("从未保存");
        COMPARE_LIST(log(), "清除日志记录！", "参数设置，相关参数: 从未保存 100 ");

        // Restored as the restore window tells; row 2 of the backup is a sign-in.
        write_file(path("tb.ini"), "[System]\nUserAffiliation=原单位\n");
        // The database is exchanged while the program is down. The staged settings then meet a row
        // 2 that is not theirs, so the start must drop them and keep 原单位.
        quit();
        QFile::remove(path("tobrelin.db"));
        QFile::copy(folder.filePath("tobrelin.db"), path("tobrelin.db"));
        start();
        QCOMPARE(organisation(), "原单位");
        COMPARE_LIST(QDir(path("")).entryList({"tb.ini*"}), "tb.ini");
    }

    void a_linked_settings_file_stays_linked_and_a_read_only_one_unchanged() {
        const QTemporaryDir folder;
        const QString real = folder.filePath("settings.ini");
        write_file(real, "[System]\nUserAffiliation=旧\n");
        QFile::link(real, path("tb.ini"));
        open_main();
        save_organisation("新");
        // A save that simply renamed a new file onto tb.ini would have put a plain file in place
        // of the link.
        QVERIFY(QFileInfo(path("tb.ini")).isSymLink());
        QCOMPARE(organisation(), "新");

        QFile::setPermissions(real, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const auto refused = [&] {
            type("sle_1", "更新");
            type("sle_3", "100");
            // The message gives the path of the link, which is the name the user knows, although
            // it is the file behind it that can't be written.
            click("cb_2", {notice("无法写入文件: " + path("tb.ini") + "\n该文件不能写入")});
            close_box();
        };
        click("pb_config", {window("w_tb_config", refused)});
        QCOMPARE(organisation(), "新");
        COMPARE_LIST(log(), "参数设置，相关参数: 新 100 ");
    }

    void the_log_is_exported_and_cleared_without_losing_an_export() {
        // The rows go in out of order. The export sorts them by date and time, and the two of the
        // same second keep the order in which they were inserted. The NULL name becomes an empty
        // field.
        sql(R"(INSERT INTO logs VALUES ('2020-01-02', '08:00:00', '乙', '后'),
                                       ('2020-01-02', '08:00:00', '甲', ?),
                                       ('2020-01-01', '09:00:00', NULL, '先'))",
            {"a\t\"b\"\nc"});
        // Month and day are not padded: 2003-06-02 gives 200362.
        QCOMPARE(free_export_path("/none", {2003, 6, 2}), "/none/200362.txt");
        const QString first = free_export_path(app().currentdirectory, QDate::currentDate());
        const QString second = first.chopped(4) + "-2.txt";
        // A finished export that waits to go in place at the next start has taken its name.
        write_file(first + ".pending-4-0123abcd", "");
        QCOMPARE(free_export_path(app().currentdirectory, QDate::currentDate()), second);
        QFile::remove(first + ".pending-4-0123abcd");
        const QByteArray headings = "\xEF\xBB\xBF日期\t时间\t用户名称\t信息\r\n";
        open_main();
        const auto script = [&] {
            {
                // The byte order mark and the headings take 38 bytes and the first row 26, so a
                // limit of 50 cuts the export off within that row. No part of the file may remain,
                // and the log keeps its three rows.
                const auto full_disk = limit_file_size(50);
                click("cb_2", {file_failure(first)});
            }
            QVERIFY(!QFile::exists(first) && log().size() == 3);
            click("cb_2", {notice("所有日志已经备份到文件: " + first + "中！")});
            click("cb_3", {decline("删除确认", "您真的要清除日志记录吗？")});
            QCOMPARE(items("dw_1").size(), 3);
            click("cb_3", {agree("删除确认", "您真的要清除日志记录吗？")});
            // The first name is taken by now, so the export moves on to the second. That file
            // holds headings alone, although the clearing itself has already been logged.
            click("cb_2", {notice("所有日志已经备份到文件: " + second + "中！")});
        };
        menu("m_4_2", {visit("w_tb_log", script)});
        // Rows end in CR LF. A field with a tab, a quote or a line break is quoted, its quotes are
        // doubled, and the line break inside it stays a bare LF.
        QCOMPARE(*read_file(first), headings + "2020-01-01\t09:00:00\t\t先\r\n"
                                               "2020-01-02\t08:00:00\t乙\t后\r\n"
                                               "2020-01-02\t08:00:00\t甲\t\"a\t\"\"b\"\"\nc\"\r\n");
        QCOMPARE(*read_file(second), headings);
        COMPARE_LIST(log(), "清除日志记录！", "备份日志到文件: " + second);
    }

    void a_backup_restores_by_copying_one_file() {
        const QTemporaryDir folder;
        write_file(folder.filePath("tobrelin.db"), "an older backup");
        QFile::setPermissions(folder.filePath("tobrelin.db"), QFile::ReadOwner | QFile::WriteOwner |
                                                                  QFile::ReadGroup |
                                                                  QFile::ReadOther);
        // The backup holds the password hashes, and is as private as the books.
        QFile::setPermissions(path("tobrelin.db"), QFile::ReadOwner | QFile::WriteOwner);
        add_master_data();
        const QStringList at_backup = everything();
        open_main();
        const auto script = [&] {
            click("cb_2", {notice("请选择备份文件所在目录！")});
            QCOMPARE(focus(), "sle_folder");
            click("cb_1", {choose_folder(folder.path())});
            click("cb_2", {backed_up_to(folder.path())});
        };
        menu("m_4_5", {window("w_tb_backup", script)});
        // The older backup could be read by everyone. The new one must not inherit that, so its
        // permissions are compared with those of the database.
        QCOMPARE(QFile::permissions(folder.filePath("tobrelin.db")),
                 QFile::permissions(path("tobrelin.db")));
        // Added after the backup, this line has to be gone once the backup is restored.
        add_line("in", 1, 1, 5);

        // Done as the restore window tells.
        QStringList steps;
        menu("m_4_6", {visit("w_tb_restore", [&] { steps = text("mle_1").split("\n"); })});
        QCOMPARE(steps.value(3), "3. 将备份文件拷贝到Tobrelin软件的程序目录 " +
                                     app().currentdirectory +
                                     " 中；如果该目录中有文件tobrelin.db-journal，请将其删除；");
        quit();
        QFile::remove(path("tobrelin.db"));
        QFile::copy(folder.filePath("tobrelin.db"), path("tobrelin.db"));
        start();
        QCOMPARE(everything(), at_backup);
    }

    void a_failed_backup_harms_nothing() {
        const QTemporaryDir folder;
        const QString backup = folder.filePath("tobrelin.db");
        write_file(backup, "an older backup");
        const QString link = folder.filePath("link");
        // Through this link the backup would land on the database in use under another name, and
        // that has to be refused.
        QFile::link(app().currentdirectory, link);
        const QString cluttered = folder.filePath("cluttered");
        QDir().mkpath(cluttered + "/tobrelin.db");
        // The trial lives only within this if, so the older backup can be written again when the
        // window opens.
        if (const Unwritable trial(backup); !trial.impossible().isEmpty())
            QSKIP(qPrintable(trial.impossible()));
        open_main();
        const auto script = [&] {
            click("cb_1", {choose_folder(link)});
            click("cb_2", {file_failure(text("sle_folder") + "/tobrelin.db")});
            click("cb_1", {choose_folder(cluttered)});
            click("cb_2", {file_failure(cluttered + "/tobrelin.db", "该路径是一个目录，不是文件")});
            click("cb_1", {choose_folder(folder.path())});
            {
                const Unwritable unwritable(backup);
                QVERIFY(unwritable.holds());
                click("cb_2", {file_failure(backup, "该文件不能写入")});
            }
            // Run while the failure message is up: a second connection must still be refused then,
            // so the program has not let go of its database.
            const auto still_held = [&] {
                Transaction other;
                QVERIFY_THROWS_EXCEPTION(DatabaseError, other.connect(path("tobrelin.db")));
            };
            Reaction no_room = file_failure(backup, "磁盘已满");
            // The capture copies the old response before the assignment replaces it. Calling
            // no_room.respond from inside would make the new response call itself without end.
            no_room.respond = [&, close = no_room.respond] {
                still_held();
                close();
            };
            {
                const auto full_disk = limit_file_size(10000);
                click("cb_2", {no_room});
            }
            // Leaving the chooser without a choice empties the box.
            click("cb_1", {visit("folder_chooser")});
            QCOMPARE(text("sle_folder"), "");
        };
        menu("m_4_5", {visit("w_tb_backup", script)});
        QCOMPARE(*read_file(folder.filePath("tobrelin.db")), "an older backup");
        COMPARE_LIST(QDir(folder.path()).entryList(QDir::Files), "tobrelin.db");
        add_master_data(); // connected again
    }

    void the_initialisation_is_all_or_nothing() {
        // Taken without users, this state is what a finished initialisation is measured by. The
        // user needed for the rest of the test is put back right after.
        sql("DELETE FROM users");
        const QStringList installed = everything();
        sql("INSERT INTO users VALUES ('主管', '1', '高级用户', '')");
        sql("INSERT INTO goodsunit VALUES ('吨')");
        sql("INSERT INTO logs (linfo) VALUES ('旧')");
        add_master_data();
        for (const char* direction : {"in", "out"}) {
            add_line(direction, 1, 1, 1);
            add_order(direction, 1, "2020-01-01", "某方");
        }
        const QStringList before = everything();
        open_main();
        // Leaves the main window on another page, so the return to 入库管理操作菜单 checked at the end is
        // a real change.
        click("pb_out");

        const auto think_again = [&] {
            close_box();
            click("cb_start",
                  {decline("注意", "该操作不可恢复！您真的要初始化Tobrelin软件的软件数据吗？")});
        };
        menu("m_4_4", {window("w_tb_init", think_again)});
        const auto run = [&] {
            // The trigger stops the initialisation partway. Whatever was deleted or inserted
            // before that point must be rolled back, which the comparison with the earlier content
            // shows.
            refuse_every("INSERT ON goodsouttype");
            click("cb_start", {agree_to_initialise(), write_failure()});
            QCOMPARE(everything(), before);
            sql("DROP TRIGGER refusal");
            click("cb_start", {agree_to_initialise()});
            QCOMPARE(items("lb_1").size(), 25);
            QCOMPARE(text("st_hint"), "初始化软件主界面");
            // The two bars being of one size means that the progress has reached its end.
            QCOMPARE(find("r_2").size(), find("r_1").size());
            click("cb_close");
        };
        click_text("tv_list", "初始化软件数据", {window("w_tb_init", run)});

        COMPARE_LIST(stored("SELECT uname FROM users"), "缺省高级用户");
        // The pattern drops the entries that begin with "users": the default user has just been
        // added there, and its salted hash differs each time.
        QCOMPARE(everything().filter(QRegularExpression("^(?!users)")), installed);
        COMPARE_LIST(items("lv_list") << text("cb_menu"), "入库管理操作菜单");
        click_text("tv_list", "供货方管理");
        QCOMPARE(app().currentlvfunc, "供货方管理");
    }
};

QTEST_MAIN(AdminTest)
#include "test_admin.moc"
