#pragma once
// Users and their levels. The lower a level's value, the more its user may
// do; a control listed with level L is enabled for users whose level value
// is at most L. The program never signs a user in, so the current user keeps
// the least privileged level: nothing runs with administrator rights by
// default. No password is kept: nothing here checks one, and a password held
// in memory or in settings would only be something to leak.

#include <QString>

#include <functional>

enum TUserLevel : int {
    ulAdmin = 0,
    ulLocalAdmin = 1,
    ulAdminUser = 2,
    ulStandardUser = 3,
    ulSimpleUser = 4,
};

struct TUser {
    QString Name;
    TUserLevel Level = ulSimpleUser;

    friend bool operator==(const TUser &, const TUser &) = default;
};

class TUserManager {
public:
    const TUser &User() const { return FUser; }
    // Each setter stores and fires OnChange only when the value differs.
    void SetUser(const TUser &user);
    QString UserName() const { return FUser.Name; }
    void SetUserName(const QString &name);
    TUserLevel UserLevel() const { return FUser.Level; }
    void SetUserLevel(TUserLevel level);

    std::function<void()> OnChange;

private:
    void Fire() const;

    TUser FUser;
};

// The process-wide current user.
TUserManager &UserManager();
