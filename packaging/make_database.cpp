// Makes the database that comes with an installation. The build runs it.
#include "runtime/error.h"
#include "store/schema.h"

#include <QCoreApplication>

#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[]) {
    const QCoreApplication qt(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: make_database FILE\n";
        return EXIT_FAILURE;
    }
    try {
        store::create_database(QCoreApplication::arguments().at(1));
    } catch (const StorageError& error) {
        std::cerr << "make_database: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
