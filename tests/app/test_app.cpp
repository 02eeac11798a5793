// Start-up, passwords, the window base and signing in.
#include "app/centring.h"
#include "app/passwords.h"
#include "app/settings.h"
#include "app/w_tb_login.h"
#include "faults/unwritable.h"
#include "runtime/files.h"
#include "runtime/profile.h"
#include "store/schema.h"
#include "support/window_test.h"

#include <QScreen>

class AppTest : public WindowTest {
    Q_OBJECT

    bool sign_in(const Script& script) {
        bool signed_in = false;
        // The window's result leaves through the captured variable, because act takes a callable
        // and the scripted steps run while run() is still waiting.
        act([&] { signed_in = w_tb_login(app()).run(); }, {window("w_tb_login", script)});
        return signed_in;
    }

    /// Told why, when `cause` is given.
    void start_fails(const QString& cause = {}) {
        const QString told = "数据库连接失败，请退出！";
        // A second program on the same folder. The path comes from the test's own helper, as some
        // callers have already quit the first program.
        tb second(QFileInfo(path("tobrelin.db")).path());
        act([&] { QVERIFY(!second.start()); },
            {cause.isEmpty() ? notice_with_cause(told) : notice(told + cause)});
    }

private slots:
    void a_failed_connection_leaves_the_file_alone() {
        start_fails(); // held by the first program
        sql("DROP TABLE logs");
        const QByteArray fifteen_tables = *read_file(path("tobrelin.db"));
        quit();

        // A database that lacks a table, an empty file and 5000 bytes that are no database. Each
        // must be refused and stay as it is, byte for byte; none may be repaired or filled.
        for (const QByteArray& content : {fifteen_tables, QByteArray(), QByteArray(5000, 'x')}) {
            write_file(path("tobrelin.db"), content);
            start_fails();
            QVERIFY(read_file(path("tobrelin.db")) == content);
        }
        QFile::remove(path("tobrelin.db"));
        // SQLite by default creates a file that is missing when it opens it. Here the start has to
        // fail without leaving one.
        start_fails();
        QVERIFY(!QFile::exists(path("tobrelin.db")));
    }

    void a_start_leaves_files_that_it_did_not_stage_alone() {
        sql("INSERT INTO logs VALUES ('2020-01-01', '08:00:00', '主管', '登录')");
        const QStringList before = everything();
        // Some names come close to that of a staged file, such as the ".pending-4-0123abcd" used
        // in the admin tests, but lack its last part.
        const QStringList foreign = {"notes.pending", "report.txt.pending-1",
                                     "tobrelin.db.pending-1", "tb.ini.bak"};
        for (const QString& name : foreign)
            write_file(path(name), "someone else's");
        quit();
        start();
        QCOMPARE(everything(), before);
        for (const QString& name : foreign)
            QCOMPARE(*read_file(path(name)), "someone else's");
        QVERIFY(!QFile::exists(path("tb.ini")));
    }

    void a_folder_that_cant_be_written_is_blamed_for_it() {
        const QString folder = app().currentdirectory;
        start_fails("数据库正被另一个Tobrelin使用: " + path("tobrelin.db"));
        {
            const Unwritable unwritable(folder);
            if (!unwritable.impossible().isEmpty())
                QSKIP(qPrintable(unwritable.impossible()));
            QVERIFY(unwritable.holds());
            // The password is right, but the sign-in has to be logged, and that write fails in a
            // folder that can't be written. Without its log row there is no sign-in.
            QVERIFY(!sign_in([&] {
                type("sle_pass", "1234");
                click("cb_1", {notice("数据库操作失败，本次更改未保存！\n数据库所在目录不能写入")});
                close_box();
            }));
            quit(); // and its lock file stays, with no one holding it
            QVERIFY(QFile::exists(path("tobrelin.db.lock")));
            // The lock file is still there, yet the blame falls on the folder and not on another
            // running program. Once the folder can be written again, the leftover lock does not
            // prevent the start below.
            start_fails("无法在数据库所在目录中写入: " + folder);
        }
        start();
        QVERIFY(sign_in([&] {
            type("sle_pass", "1234");
            press(Qt::Key_Return);
        }));
    }

    void the_file_is_found_in_any_case_and_lower_case_wins() {
        quit();
        QFile::rename(path("tobrelin.db"), path("TOBRELIN.db"));
        start();
        QCOMPARE(app().sqlca.file(), path("TOBRELIN.db"));
        // Now both spellings exist side by side, which takes a file system that tells case apart.
        QFile::copy(path("TOBRELIN.db"), path("tobrelin.db"));
        start();
        QCOMPARE(app().sqlca.file(), path("tobrelin.db"));
    }

    void any_directory_will_do() {
        // Each repeat is 16 bytes in UTF-8, so the name has 198 and stays below the usual limit of
        // 255. Its end has characters with a meaning elsewhere: %1 to QString::arg, ? and # in a
        // URI, and the semicolon between connection settings.
        const QString odd = path(QString("很长的目录 ").repeated(12) + "%1?#; ");
        QDir().mkpath(odd + "/registry.ini"); // so that file can't be written
        store::create_database(odd + "/tobrelin.db");
        tb other(odd);
        act([&] { QVERIFY(other.start()); });
    }

    void the_registry_gets_its_values_but_no_password() {
        qputenv("TOBRELIN_DB_PASSWORD", "secret;DSN=other");
        start();
        // Unset before the checks, because a failed check returns at once and would leave the
        // variable to the tests that follow.
        qunsetenv("TOBRELIN_DB_PASSWORD");
        const QByteArray content = *read_file(path("registry.ini"));
        QCOMPARE(content.count('='), 25);
        QVERIFY(!content.contains("secret"));
        const QString key = R"(HKEY_LOCAL_MACHINE\Software\ODBC\ODBC.INI\TobrelinODBC)";
        QCOMPARE(Profile(content).value(key, "DatabaseFile"), path("Tobrelin.db"));
    }

    void the_default_user_replaces_an_ordinary_namesake() {
        // No senior user is left, and the only user bears the default name. The start has to
        // replace that row, not add a second one.
        sql("UPDATE users SET uname = '缺省高级用户', ulevel = '普通用户'");
        start();
        COMPARE_LIST(stored("SELECT uname, substr(upass, 1, 10), ulevel, ubak FROM users"),
                     "缺省高级用户|$argon2id$|高级用户|缺省高级用户记录");
        QVERIFY(password_matches("1234", stored("SELECT upass FROM users").first()));
    }

    void the_default_password_is_a_setting() {
        sql("DELETE FROM users");
        quit();
        // The setting holds a password as f_encrypt_pass gives it. "abc" is not of that form, so
        // the start reports a failure and stores no user.
        qputenv("TOBRELIN_DEFAULT_PASSWORD", "abc");
        tb misled(QFileInfo(path("tobrelin.db")).path());
        act([&] { misled.start(); }, {write_failure()});
        COMPARE_LIST(stored("SELECT uname FROM users"));

        qputenv("TOBRELIN_DEFAULT_PASSWORD", f_encrypt_pass("0987654321").toUtf8());
        // The same object now takes the new value, so the one it met at the start has not stuck.
        act([&] {
            guarded_change(nullptr, misled, unlogged, [&] { misled.insert_default_user(); });
        });
        qunsetenv("TOBRELIN_DEFAULT_PASSWORD");
        QVERIFY(password_matches("0987654321", stored("SELECT upass FROM users").first()));
    }

    void hashes_are_salted_and_an_empty_one_fits_nothing() {
        const QString hash = hash_password("007");
        QVERIFY(hash != hash_password("007"));
        // Leading zeros count: a password is compared as text, not as a number.
        QVERIFY(!password_matches("7", hash));
        QVERIFY(!password_matches("", ""));
        QVERIFY(!password_matches("7391", "7391"));
    }

    void sign_in_checks_in_order_and_logs_only_success() {
        // Each row holds the password, the message and what is left in the box. Only the blank
        // entry stays. Full-width digits are refused, 21 digits and an x are refused for the x
        // before the length, and 20 digits pass both checks and are merely wrong.
        const QStringList refusals[] = {
            {"  ", "请输入用户密码！", "  "},
            {"12 34", "用户密码必须全部由数字0-9组成！", ""},
            {"１２３４", "用户密码必须全部由数字0-9组成！", ""},
            {QString(21, u'1') + "x", "用户密码必须全部由数字0-9组成！", ""},
            {QString(21, u'1'), "用户密码长度不能超过20个数字！", ""},
            {QString(20, u'1'), "用户密码错误，请重新输入！", ""}};
        QVERIFY(sign_in([&] {
            COMPARE_LIST(tab_order(), "sle_pass", "cb_1", "cb_3", "ddlb_user");
            press(Qt::Key_Escape);
            for (const QStringList& refusal : refusals) {
                type("sle_pass", refusal[0]);
                click("cb_1", {notice(refusal[1])});
                QCOMPARE(text("sle_pass"), refusal[2]);
                QCOMPARE(focus(), "sle_pass");
            }
            type("sle_pass", " 1234 ");
            press(Qt::Key_Return);
        }));
        QCOMPARE(app().currentuser, "主管");
        // The expected text is built from the date and time in the row itself, so the test needs
        // no clock. As lists of one entry, they also show that the refusals were not logged.
        QCOMPARE(
            log(),
            stored(
                "SELECT '主管于' || ldate || ' ' || ltime || '登录进入Tobrelin软件！' FROM logs"));
        COMPARE_LIST(stored("SELECT luname, length(ldate), length(ltime) FROM logs"), "主管|10|8");
    }

    void the_default_user_is_preselected_by_prefix() {
        sql("INSERT INTO users (uname) VALUES ('李四'), ('张三丰'), ('张三')");
        // An empty setting gives 李四, though 主管 was in the table first, and 张 gives 张三, though 张三丰
        // was inserted before it. A prefix that fits nobody leaves the box empty.
        const QStringList cases[] = {{"", "李四"}, {"张", "张三"}, {"主管", "主管"}, {"王", ""}};
        for (const QStringList& expected : cases) {
            f_set_profile(app(), "System", "DefaultUser", expected[0]);
            QVERIFY(!sign_in([&] {
                QCOMPARE(text("ddlb_user"), expected[1]);
                click("cb_3");
            }));
        }
    }

    void without_users_nobody_signs_in() {
        sql("DELETE FROM users");
        const auto try_it = [&] {
            type("sle_pass", "1234");
            click("cb_1", {notice("用户密码错误，请重新输入！")});
        };
        act([&] { QVERIFY(!w_tb_login(app()).run()); },
            {notice("当前没有任何操作人员记录，请退出！"), visit("w_tb_login", try_it)});
    }

    void a_storage_error_is_no_wrong_password_and_no_sign_in() {
        refuse_every("INSERT ON logs");
        QVERIFY(!sign_in([&] {
            type("sle_pass", "1234");
            click("cb_1", {write_failure()});
            sql("DROP TABLE users");
            click("cb_1", {read_failure()});
            // A wrong password empties the box, but after a storage error the entry stays for
            // another try.
            QCOMPARE(text("sle_pass"), "1234");
            close_box();
        }));
    }

    void only_known_windows_are_centred() {
        QWidget window;
        const QSize screen = window.screen()->size();
        // With its frame the window is 3 pixels wider than the screen and 101 lower than it. Half
        // of what is left over, rounded toward zero, gives -1 across and 50 down.
        window.resize(screen - to_pixels(window_frame) + QSize(3, -101));
        window.move(7, 7);
        window.setObjectName("w_tb_unknown");
        f_center("w_tb_unknown");
        QCOMPARE(window.pos(), QPoint(7, 7));
        window.setObjectName("w_tb_log");
        f_center("w_tb_log");
        QCOMPARE(window.pos(), QPoint(-1, 50));
    }
};

QTEST_MAIN(AppTest)
#include "test_app.moc"
