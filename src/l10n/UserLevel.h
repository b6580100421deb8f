#pragma once
// User levels of the Data tables. A control listed with level L is enabled
// for users whose level value is at most L. The program never signs a user
// in, so the current user has the least privileged level: nothing runs with
// administrator rights, and a control listed for administrators stays off.

enum TUserLevel : int {
    ulAdmin = 0,
    ulSimpleUser = 4,
};

inline constexpr TUserLevel CurrentUserLevel = ulSimpleUser;
