// The installation's database, and the rules for amounts and ids.
#include "runtime/error.h"
#include "store/amounts.h"
#include "store/goods.h"
#include "store/orders.h"
#include "store/schema.h"
#include "store/stock.h"

#include <QTemporaryDir>
#include <QTest>

// Checks the store functions against one database that create_database() makes in a temporary
// directory. The connection is opened once and shared by the tests. No test commits, and the
// rollback after each gives the next one the contents as installed, so the tests don't depend on
// their order.
class StoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir directory_;
    // Declared after the directory and so destroyed before it: the connection is gone when the
    // files are removed.
    Transaction sqlca_;

private slots:
    void initTestCase() {
        store::create_database(directory_.filePath("tobrelin.db"));
        sqlca_.connect(directory_.filePath("tobrelin.db"));
    }
    void cleanup() { sqlca_.rollback(); }

    void the_installation_has_its_tables_and_codes_and_no_user() {
        QStringList found;
        const Rows tables =
            sqlca_.select("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        for (const QString& table : tables.texts(0)) {
            const Rows columns = sqlca_.select("SELECT name FROM pragma_table_info(?)", {table});
            // Only the first column is listed, after the bracket. A table that must start empty,
            // such as users, therefore shows nothing there.
            const Rows rows = sqlca_.select("SELECT * FROM " + table);
            found += table + "(" + columns.texts(0).join(u' ') + ")" + rows.texts(0).join(u' ');
        }
        const QStringList expected = {
            "goods(gid gname gtype gunit ginprice goutprice gstore gbak)",
            "goodsin(giid gidate giinputer gisum giuser gibak)",
            "goodsininfo(giid gitype gid gname ginum gidprice girprice giamount gibak)",
            "goodsintype(gitype)购买 赠送",
            "goodsout(goid godate gooutputer gosum gouser gobak)",
            "goodsoutinfo(goid gotype gid gname gonum godprice gorprice goamount gobak)",
            "goodsouttype(gotype)购买 赠送",
            "goodsstore(gstore)单位仓库",
            "goodstype(gtype)家电 服装 食品 玩具",
            "goodsunit(gunit)个 箱 部 台 件 桶 本 瓶",
            "inputer(iname itype iaddress izipcode iperson ititle itel ifax imobile iemail ibak)",
            "inputertype(itype)生产商 批发商 经销商 零售商",
            "logs(ldate ltime luname linfo)",
            "outputer(oname otype oaddress ozipcode operson otitle otel ofax omobile oemail obak)",
            "outputertype(otype)生产商 批发商 经销商 零售商 一般顾客",
            "users(uname upass ulevel ubak)"};
        QCOMPARE(found, expected);
        QCOMPARE(sqlca_.select("PRAGMA journal_mode").text(0, 0), "delete");
        // In SQLite 2 means FULL: a commit waits until its data is synced to the disk.
        QCOMPARE(sqlca_.select("PRAGMA synchronous").integer(0, 0), 2);
    }

    void amounts_are_exact_to_the_cent() {
        // In binary 3 * 0.1 is slightly above 0.3 and 1.005 is slightly below its decimal value,
        // so plain rounding of the product would give 1.00. Halves go away from zero on both
        // sides, and 7 * 0.0007 = 0.0049 rounds to nothing.
        const std::array<double, 3> cases[] = {{3, 0.1, 0.3},
                                               {1, 1.005, 1.01},
                                               {1, -1.005, -1.01},
                                               {7, 0.0007, 0},
                                               {2'000'000'001, 1999.99, 3'999'980'001'999.99}};
        for (const auto& [quantity, price, amount] : cases)
            QVERIFY2(store::line_amount(quantity, price) == amount,
                     qPrintable(QString::number(price)));

        store::AmountSum sum;
        // Adding the double 0.07 this often would gather rounding errors, and the sum is compared
        // without a tolerance.
        for (int line = 0; line < 100'000; ++line)
            sum.add(0.07);
        QVERIFY(sum.value() == 7000);
    }

    void stock_outgrows_32_bits() {
        // Each quantity fits a signed 32-bit integer, but the sum of 6,000,000,000 doesn't fit
        // even an unsigned one. No goods row is inserted: the stock comes from the lines.
        for (int order = 1; order <= 3; ++order) {
            OrderLine line;
            line.order_id = order;
            line.gid = 7;
            line.quantity = 2'000'000'000;
            store::insert_line(sqlca_, Direction::inbound, line);
        }
        QCOMPARE(store::stock_of(sqlca_, 7), 6'000'000'000);
    }

    void an_id_is_never_one_that_lines_use_and_never_wraps() {
        // The next id is one above the largest in goods and in both line tables, or 1 when all are
        // empty. Lines count even without a goods row, so 40005 in goodsininfo leads to 40006.
        // After 2147483647 there is no next id, and the call throws.
        QCOMPARE(store::next_goods_id(sqlca_), 1);
        sqlca_.execute("INSERT INTO goods (gid) VALUES (40000)");
        QCOMPARE(store::next_goods_id(sqlca_), 40001);
        sqlca_.execute("INSERT INTO goodsininfo (gid) VALUES (40005)");
        QCOMPARE(store::next_goods_id(sqlca_), 40006);
        sqlca_.execute("INSERT INTO goodsoutinfo (gid) VALUES (2147483647)");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, store::next_goods_id(sqlca_));
    }
};

QTEST_GUILESS_MAIN(StoreTest)
#include "test_store.moc"
