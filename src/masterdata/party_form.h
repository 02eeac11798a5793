// The form on which a supplier or a receiver is entered or changed.
#pragma once

#include "app/window.h"
#include "controls/text_lists.h"
#include "store/parties.h"

#include <optional>

class PartyForm : public Window {
public:
    struct Side {
        Direction direction;
        CodeKind types;
        const char* noun;   // 供货方 or 收货方, which is all that their texts differ in
        const char* letter; // in the names of the controls
    };
    struct Variant {
        const char* window;
        Side side;
        int zipcode_x = 370;
        int remark_y = 844;
    };

protected:
    /// Without `stored_name` the form enters a new party.
    PartyForm(tb& app, QWidget* parent, const Variant& variant, std::optional<QString> stored_name);

private:
    void load() override;
    void show_party(const Party& party);
    Party entered() const;
    void save();
    QString action_text() const;

    const Side side_;
    const QString noun_;
    const std::optional<QString> stored_name_;
    /// The party that the form was filled from, which a save replaces.
    std::optional<store::StoredParty> stored_;

    LineEdit* name_;
    DropList* type_;
    LineEdit* address_;
    LineEdit* zipcode_;
    LineEdit* person_;
    LineEdit* title_;
    LineEdit* tel_;
    LineEdit* fax_;
    LineEdit* mobile_;
    LineEdit* email_;
    MultiLineEdit* remark_;
};

class w_tb_inputer_addnew : public PartyForm {
public:
    w_tb_inputer_addnew(tb& app, QWidget* parent);
};

class w_tb_inputer_modify : public PartyForm {
public:
    w_tb_inputer_modify(tb& app, QWidget* parent, const QString& iname);
};

class w_tb_outputer_addnew : public PartyForm {
public:
    w_tb_outputer_addnew(tb& app, QWidget* parent);
};

class w_tb_outputer_modify : public PartyForm {
public:
    w_tb_outputer_modify(tb& app, QWidget* parent, const QString& oname);
};
