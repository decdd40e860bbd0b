#pragma once

// The lazily created single instance of T, main thread only. A class either derives from
// ZRN_Singleton<T> (and is reached as T::getInstance()) or is reached as
// ZRN_Singleton<T>::getInstance(); both share the one instance per T.
template <class T>
class ZRN_Singleton
{
public:
    // Creates the instance with T's default constructor on first use. Nothing else runs: a
    // table that needs loading is loaded by its owner.
    static T* getInstance()
    {
        if (!m_pSingleton)
            m_pSingleton = new T();
        return m_pSingleton;
    }

    // Deletes the instance, when there is one, through T's destructor; the next getInstance()
    // makes a new one.
    static void destroyInstance()
    {
        if (m_pSingleton)
        {
            T* instance = m_pSingleton;
            m_pSingleton = nullptr;
            delete instance;
        }
    }

    // Whether the instance exists, without making it.
    static bool hasInstance() { return m_pSingleton != nullptr; }

protected:
    ZRN_Singleton() = default;
    ~ZRN_Singleton() = default;

private:
    static inline T* m_pSingleton = nullptr;
};
