// The base of the tests that work windows.
#include "support/window_test.h"

#include "controls/look.h"
#include "store/schema.h"

#include <SQLiteCpp/SQLiteCpp.h>

WindowTest::WindowTest() {
    set_up_look();
}

void WindowTest::init() {
    // The X's are replaced by random characters, so every test has its own directory; the path
    // also carries a space and non-ASCII characters.
    directory_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/仓库 test XXXXXX");
    store::create_database(path("tobrelin.db"));
    // With a senior user there, no start has a password to hash.
    SQLite::Database(path("tobrelin.db").toStdString(), SQLite::OPEN_READWRITE)
        .exec("INSERT INTO users VALUES ('主管', '7391', '高级用户', '')");
    // The temporary connection above has committed and closed by the end of its statement, so the
    // program starts on a finished file.
    start();
}

void WindowTest::cleanup() {
    quit();
    directory_.reset();
}

// Quitting first makes this a restart too: the files stay, but an open main window is gone
// afterwards.
void WindowTest::start() {
    quit();
    app_ = std::make_unique<tb>(directory_->path());
    act([this] { QVERIFY(app_->start()); });
}

// The window goes first because it was built on a reference to the program.
void WindowTest::quit() {
    main_.reset();
    app_.reset();
}

void WindowTest::open_main(const QString& user) {
    app_->currentuser = user;
    main_ = std::make_unique<w_tb_main>(*app_);
    main_->open();
    work_in(*main_);
}

void WindowTest::sql(const QString& statement, Values values) {
    app_->sqlca.execute(statement, values);
    app_->sqlca.commit();
}

// Reads over a second connection, so uncommitted changes of the program don't show.
QStringList WindowTest::stored(const QString& select) const {
    const SQLite::Database file(path("tobrelin.db").toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement statement(file, select.toStdString());
    QStringList rows;
    while (statement.executeStep()) {
        QStringList cells;
        for (int column = 0; column < statement.getColumnCount(); ++column) {
            const SQLite::Column cell = statement.getColumn(column);
            // Sixteen digits keep 0.1 as "0.1", where 17 would give "0.10000000000000001". NULL
            // becomes an empty cell.
            cells += cell.isFloat() ? QString::number(cell.getDouble(), 'g', 16)
                                    : QString::fromStdString(cell.getString());
        }
        rows += cells.join(u'|');
    }
    return rows;
}

QStringList WindowTest::everything() const {
    QStringList rows;
    // The leading table name keeps equal rows of different tables apart.
    for (const QString& table : stored("SELECT name FROM sqlite_master WHERE type = 'table'"))
        rows += stored(QString("SELECT '%1', * FROM %1").arg(table));
    return rows;
}

void WindowTest::refuse_every(const QString& event) {
    // ABORT undoes the refused statement but leaves its transaction open. The fixed trigger name
    // allows one refusal per database.
    sql("CREATE TRIGGER refusal BEFORE " + event + " BEGIN SELECT raise(ABORT, 'refused'); END");
}

void WindowTest::add_master_data() {
    sql(R"(INSERT INTO goods VALUES (1, '冰箱', '家电', '台', 1500, 1999.5, '单位仓库', ''),
                                    (2, '饼干', '食品', '箱', 12.5, 20, '单位仓库', ''),
                                    (3, '空调', '家电', '台', 0.1, 0.2, '', ''))");
    sql("INSERT INTO inputer (iname, itype) VALUES ('东方厂', '生产商')");
    sql("INSERT INTO outputer (oname, otype) VALUES ('西城店', '零售商')");
}

void WindowTest::add_line(const QString& direction, int order, int gid, qint64 quantity) {
    // Order 7, goods 3, quantity 5 stores the name "货品3" and the amount 10.
    sql("INSERT INTO goods" + direction + "info VALUES (?, '购买', ?, ?, ?, 1, 2, ?, '')",
        {order, gid, "货品" + QString::number(gid), quantity, quantity * 2});
}

void WindowTest::add_order(const QString& direction, int order, const QString& date,
                           const QString& party) {
    // "in" gives goodsin, goodsininfo, giamount and giid. Without lines, total() yields 0.0, not
    // NULL, and the header is still added.
    sql(QString(R"(INSERT INTO goods%1
                   SELECT ?1, ?2, ?3, total(g%2amount), '前任', '' FROM goods%1info
                   WHERE g%2id = ?1)")
            .arg(direction, direction.first(1)),
        {order, date, party});
}

void WindowTest::fail(const QString& message, Where where) {
    // Records the failure at the caller's place but doesn't leave the test function.
    QTest::qFail(qUtf8Printable(message), where.file, where.line);
}
