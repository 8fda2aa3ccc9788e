#pragma once

// A singly linked list of pointers to items it does not own, except through
// freeItems.
template <class T> struct Node {
    T* item;
    Node* next;
};

template <class T> class List {
public:
    List() : count(0), head(nullptr), tail(nullptr) { }
    ~List() { clear(); }
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    void add(T* item)
    {
        Node<T>* n = new Node<T>{item, nullptr};
        if (tail)
            tail->next = n;
        else
            head = n;
        tail = n;
        ++count;
    }
    // Deletes the nodes, keeps the items.
    void clear()
    {
        while (head) {
            Node<T>* next = head->next;
            delete head;
            head = next;
        }
        tail = nullptr;
        count = 0;
    }
    // Removes every node whose item compares equal to item.
    void remove(T* item)
    {
        Node<T>* prev = nullptr;
        for (Node<T>* n = head; n;) {
            Node<T>* next = n->next;
            if (n->item->compare(item)) {
                if (prev)
                    prev->next = next;
                else
                    head = next;
                if (tail == n)
                    tail = prev;
                delete n;
                --count;
            } else {
                prev = n;
            }
            n = next;
        }
    }
    // Deletes every item, then the nodes.
    void freeItems()
    {
        for (Node<T>* n = head; n; n = n->next)
            delete n->item;
        clear();
    }

    int count;
    Node<T>* head;
    Node<T>* tail;
};
