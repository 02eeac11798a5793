// Every kind of write, failed at each of its steps in turn, leaves the books as they were.
#include "app/w_tb_login.h"
#include "faults/faulty_disk.h"
#include "runtime/files.h"
#include "support/window_test.h"

#include <SQLiteCpp/SQLiteCpp.h>

// Runs each write of the program through its real windows while the database refuses it in a
// different way each time. Every test hands the triggering click to fail_every_step, which repeats
// it under locks, then on a read-only connection, then on a disk that fails one operation later
// each round. After a refusal the snapshot from state() must be unchanged, and the attempt that
// finally gets through must change it. Later steps of a test often build on what that last attempt
// stored.
class FailedWritesTest : public WindowTest {
    Q_OBJECT

    using Attempt = std::function<void(Reactions)>;

    FaultyDisk disk_;

    // Everything a write may touch: the database, the settings file and the exported logs. A
    // missing tb.ini reads as "none", so it differs from an empty one, and a text file left by a
    // failed export shows up as well.
    QStringList state() const {
        const QByteArray settings = read_file(path("tb.ini")).value_or("none");
        return everything() << settings << QDir(path("")).entryList({"*.txt"});
    }

    /// Makes the attempt with the file locked, then read-only, then with the disk failing at the
    /// first write, at the second, and so on, until one attempt gets through.
    void fail_every_step(const Attempt& attempt, const Reactions& before = {},
                         const std::optional<Reaction>& on_success = {}) {
        const QStringList old_state = state();
        const auto expecting = [&](const Reaction& outcome) {
            Reactions all = before;
            all.push_back(outcome);
            return all;
        };
        // Without a wait, a locked database is reported at once.
        app().sqlca.select("PRAGMA busy_timeout = 0");
        const auto failure_because = [this](const QString& cause) {
            return notice("数据库操作失败，本次更改未保存！\n" + cause);
        };
        // A reader lets the writes through, and blocks the commit.
        for (const char* lock : {"BEGIN IMMEDIATE", "BEGIN; SELECT * FROM users"}) {
            // Closing this connection at the end of each pass ends its transaction and frees the
            // lock for the next one.
            SQLite::Database other(path("tobrelin.db").toStdString(), SQLite::OPEN_READWRITE);
            other.exec(lock);
            attempt(expecting(failure_because("数据库文件正被其他程序使用")));
        }
        // Has to be switched off again below, or no later attempt could get through.
        app().sqlca.select("PRAGMA query_only = ON");
        attempt(expecting(failure_because("数据库文件不能写入")));
        app().sqlca.select("PRAGMA query_only = OFF");
        QCOMPARE(state(), old_state);

        int failures = 0;
        // If an attempt needs six operations, the limits 0 to 5 each fail and raise the count, and
        // limit 6 lets it through, leaving told false and failures at 6. A failed QCOMPARE returns
        // only from the lambda it stands in, so the loop checks for failure itself.
        for (bool told = true; told && !QTest::currentTestFailed(); failures += told ? 1 : 0) {
            told = false;
            // Looking while the user is told shows that the rollback came first.
            const Reaction failure = notice_with_cause("数据库操作失败，本次更改未保存！\n", [&] {
                told = true;
                // Until mended, the disk goes on refusing, and that includes whatever SQLite needs
                // to recover, so this comes before the state is read.
                FaultyDisk::mend();
                QCOMPARE(state(), old_state);
            });
            FaultyDisk::fail_after(failures);
            attempt(expecting(either(failure, on_success)));
            FaultyDisk::mend();
        }
        // Guards against a loop that ended early because the faults never reached the write. A
        // commit has to write the journal and the database, sync them and delete the journal.
        QVERIFY(failures >= 5);
        QVERIFY(state() != old_state);
        COMPARE_LIST(stored("PRAGMA integrity_check"), "ok");
    }

    // Joins two possible endings in one reaction, for writes that also show a box when they
    // succeed. Without a success reaction, an attempt that gets through shows neither box.
    Reaction either(const Reaction& failure, const std::optional<Reaction>& success) {
        const auto matches = [=](const QDialog& box) {
            return failure.matches(box) || (success && success->matches(box));
        };
        // Dereferencing success is sound here, because matches has accepted the box and it was not
        // the failure.
        const auto respond = [=, this] {
            (failure.matches(static_cast<QDialog&>(front())) ? failure : *success).respond();
        };
        return {failure.description, matches, respond, success.has_value()};
    }

    // The button is copied, as the returned attempt outlives this call and is run many times.
    Attempt clicking(const QString& button) {
        return [this, button](Reactions expected) { click(button, std::move(expected)); };
    }

    void prepare() {
        add_master_data();
        add_line("in", 1, 1, 10);
        add_order("in", 1, "2020-01-01", "东方厂");
        open_main();
    }

private slots:
    void signing_in() {
        const auto script = [&] {
            type("sle_pass", "1234");
            fail_every_step(clicking("cb_1"));
        };
        // Signing in has to store something itself, since fail_every_step demands a changed state.
        act([&] { QVERIFY(w_tb_login(app()).run()); }, {window("w_tb_login", script)});
    }

    void codes() {
        prepare();
        const auto script = [&] {
            type("sle_1", "文具");
            fail_every_step(clicking("cb_add"));
            type("sle_1", "家电");
            type("sle_2", "电器");
            fail_every_step(clicking("cb_2"),
                            {agree("修改确认", "您真的要将 家电 修改为 电器 吗？")});
            // Deletes the entry that the first step added.
            click_text("lb_1", "文具");
            fail_every_step(clicking("cb_del"), {agree("删除确认", "您真的要删除 文具 吗？")});
        };
        menu("m_3_1", {visit("w_tb_code", script)});
    }

    void goods_and_parties() {
        prepare();
        const auto save_with = [&](const QStringList& fields, const QString& entry) {
            // Copies its captures, because the script runs after save_with has returned. The entry
            // differs between adding and modifying, so that the second save really changes the
            // record.
            return [=, this] {
                for (const QString& field : fields)
                    type(field, entry);
                fail_every_step(clicking("cb_1"));
            };
        };
        const QStringList goods = {"sle_gname", "sle_ginprice", "sle_goutprice"};
        menu("m_1_6");
        pop_up("新增记录", {window("w_tb_goods_addnew", save_with(goods, "1"))});
        double_click_text("lv_list", "冰箱", {window("w_tb_goods_modify", save_with(goods, "2"))});
        menu("m_1_4");
        pop_up("新增记录", {window("w_tb_inputer_addnew", save_with({"sle_iname"}, "甲"))});
        double_click_text("lv_list", "甲",
                          {window("w_tb_inputer_modify", save_with({"sle_iname"}, "乙"))});
    }

    void deleting_from_the_list() {
        prepare();
        const QStringList records[] = {
            {"m_1_1", "东方厂", "入库单记录: 1:东方厂(2020-01-01) 及对应的入库货品信息吗？"},
            {"m_1_6", "冰箱", "货品信息记录: 1:冰箱 吗？"},
            {"m_1_5", "西城店", "收货方记录: 西城店 吗？"}};
        // Each row holds the menu item, the text to click in the list and the end of the question
        // asked.
        for (const QStringList& record : records) {
            menu(record[0]);
            click_text("lv_list", record[1]);
            fail_every_step([&](Reactions expected) { pop_up("删除记录", std::move(expected)); },
                            {agree("删除确认", "您真的要删除" + record[2])});
        }
    }

    void orders() {
        prepare();
        const auto issue = [&] {
            click("cb_2", {pick_goods("冰箱")});
            type("sle_gonum", "2");
            fail_every_step(clicking("cb_new"));
            // One line, however many attempts failed before it.
            QCOMPARE(items("lv_1").size(), 1);
        };
        const auto issue_then = [&](const QString& button) {
            // Only the button is copied: it dies with this call, while issue lives until the test
            // ends.
            return [&, button] {
                click("cb_3", {visit("w_tb_goodsout_addnew_goodsoutinfo", issue)});
                fail_every_step(clicking(button));
            };
        };
        click("pb_out");
        pop_up("新增记录", {window("w_tb_goodsout_addnew", issue_then("cb_2"))});
        pop_up("新增记录", {window("w_tb_goodsout_addnew", issue_then("cb_1"))});

        const auto change_lines = [&] {
            click("cb_2", {pick_goods("饼干")});
            type("sle_ginum", "2");
            fail_every_step(clicking("cb_new"));
            click_text("lv_1", "货品1");
            fail_every_step(clicking("cb_del"),
                            {agree("删除确认", "您真的要删除选中的货品编码为: 1 的入库货品吗？")});
        };
        const auto change_order = [&] {
            click("cb_3", {visit("w_tb_goodsin_modify_goodsininfo", change_lines)});
            fail_every_step(clicking("cb_1"));
        };
        click("pb_in");
        double_click_text("lv_list", "东方厂", {window("w_tb_goodsin_modify", change_order)});
        // The join yields a single row only if one order of each kind is left, so just one of the
        // two issues above remains. The sums cover two 饼干 received, after the line of goods 1 was
        // deleted, and two 冰箱 issued.
        COMPARE_LIST(stored("SELECT gisum, gosum FROM goodsin, goodsout"), "25|3999");
    }

    void users() {
        prepare();
        const auto script = [&] {
            type("sle_uname", "小王");
            type("sle_upass", "1");
            fail_every_step(clicking("cb_add"));
            fail_every_step(clicking("cb_del"),
                            {agree("删除确认", "您真的要删除操作人员 小王 的信息吗？")});
        };
        menu("m_4_3", {visit("w_tb_user", script)});
    }

    void settings_and_log() {
        prepare();
        const auto settings = [&] {
            type("sle_3", "");
            fail_every_step(clicking("cb_2"));
        };
        menu("m_4_1", {window("w_tb_config", settings)});
        // A single entry shows that the failed saves logged nothing.
        COMPARE_LIST(log(), "参数设置，相关参数:  10000 ");
        const auto export_and_clear = [&] {
            // Exporting comes first, while there is still a log to export. It alone announces its
            // success, hence the extra reaction.
            fail_every_step(clicking("cb_2"), {}, notice_with_cause("所有日志已经备份到文件: "));
            fail_every_step(clicking("cb_3"), {agree("删除确认", "您真的要清除日志记录吗？")});
        };
        menu("m_4_2", {visit("w_tb_log", export_and_clear)});
    }

    void initialising() {
        prepare();
        const auto script = [&] {
            fail_every_step(
                clicking("cb_start"),
                {agree("注意", "该操作不可恢复！您真的要初始化Tobrelin软件的软件数据吗？")});
            click("cb_close");
        };
        menu("m_4_4", {window("w_tb_init", script)});
    }
};

QTEST_MAIN(FailedWritesTest)
#include "test_failed_writes.moc"
