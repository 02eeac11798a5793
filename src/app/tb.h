// The application object: what all windows share, and the program's start and end.
#pragma once

#include "runtime/transaction.h"

#include <QString>

class tb {
public:
    /// `directory` is the program directory, where the database and the settings are.
    explicit tb(QString directory);

    /// Registers the data source, connects, and sees to it that a senior user exists. Returns
    /// false, having told the user why, when there is no connection.
    bool start();
    void shut_down();

    /// Adds the default senior user, with the password that the installation sets.
    void insert_default_user();

    Transaction sqlca;
    const QString currentdirectory;
    QString currentuser;
    /// The function text chosen last.
    QString currentfunc;
    /// The function text of the table that the record list shows.
    QString currentlvfunc;
};
