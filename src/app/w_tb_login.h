// The sign-in window.
#pragma once

#include "app/window.h"
#include "controls/text_lists.h"

/// `run` returns whether a user has signed in; `currentuser` then names that user.
class w_tb_login : public Window {
public:
    explicit w_tb_login(tb& app);

private:
    void load() override;
    void sign_in();
    void refuse_password(const QString& message);

    DropList* user_;
    LineEdit* password_;
};
