// The five tables that the record list can show, and what its operations use for each.
#pragma once

#include "app/window.h"
#include "mainwin/record_list.h"

#include <memory>

struct ListFunction {
    const char* text;
    void (*fill)(Transaction& sqlca, RecordList& list);
    std::unique_ptr<Window> (*add_window)(tb& app, QWidget* parent);
    std::unique_ptr<Window> (*modify_window)(tb& app, QWidget* parent, const QString& key);
    void (*delete_record)(Transaction& sqlca, const QString& key);
    const char* no_selection;
    const char* delete_question; // %1 is the row's first column
};

/// Null for any other function text.
const ListFunction* find_list_function(const QString& text);

/// Fills the list anew from the table that `currentlvfunc` names.
void refill(tb& app, RecordList& list);
