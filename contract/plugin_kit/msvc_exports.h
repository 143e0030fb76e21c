// The exported class as a host built with Microsoft's compiler imports it.
//
// Such a host calls the class's constructor and public methods by their Microsoft-decorated
// names, with `this` in ECX (thiscall), and expects the constructor to return `this`. GCC's own
// names and constructors differ, so each plug-in DLL defines thin thiscall functions with these
// macros and its module-definition file exports each one under its decorated name.
#pragma once

#include <new>

#define KVR_THISCALL __attribute__((thiscall))

// Constructs in memory the host allocated, and returns it.
#define KVR_MSVC_CONSTRUCTOR(Class)                                                                \
    extern "C" KVR_THISCALL void* Class##_construct(void* memory) {                                \
        return ::new (memory) Class();                                                             \
    }

// The copy constructor, in memory the host allocated.
#define KVR_MSVC_COPY_CONSTRUCTOR(Class)                                                           \
    extern "C" KVR_THISCALL void* Class##_copy(void* memory, const Class* other) {                 \
        return ::new (memory) Class(*other);                                                       \
    }

// Copy assignment, returning the object assigned to.
#define KVR_MSVC_ASSIGNMENT(Class)                                                                 \
    extern "C" KVR_THISCALL Class* Class##_assign(Class* self, const Class* other) {               \
        *self = *other;                                                                            \
        return self;                                                                               \
    }

// Destroys without freeing: what a host's explicit destructor call reaches.
#define KVR_MSVC_DESTRUCTOR(Class)                                                                 \
    extern "C" KVR_THISCALL void Class##_destruct(Class* self) {                                   \
        self->Class::~Class();                                                                     \
    }

// A public non-virtual method: (Class* self, parameters...) and (arguments...).
#define KVR_MSVC_METHOD(Class, result, method, params, args)                                       \
    extern "C" KVR_THISCALL result Class##_##method params {                                       \
        return self->method args;                                                                  \
    }
