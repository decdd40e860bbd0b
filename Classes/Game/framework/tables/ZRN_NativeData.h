#pragma once

// A whole configuration table, built, loaded and destroyed by the data centre.
class ZRN_NativeData
{
public:
    virtual ~ZRN_NativeData();

    // Fills the table from its configuration files.
    virtual bool load() = 0;
    // Empties the table.
    virtual void destroy() = 0;
};
