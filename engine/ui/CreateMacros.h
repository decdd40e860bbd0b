#pragma once

#include <new>

// Inside a static create function: makes a T, runs INIT on it (an expression such as
// initWithFile(file)), and returns it autoreleased, or null (deleted) when INIT fails.
#define ENGINE_RETURN_CREATED(T, INIT)          \
    do {                                        \
        T* created_ = new (std::nothrow) T();   \
        if (created_ && created_->INIT) {       \
            created_->autorelease();            \
            return created_;                    \
        }                                       \
        delete created_;                        \
        return nullptr;                         \
    } while (0)
